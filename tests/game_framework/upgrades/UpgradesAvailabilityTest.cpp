/*
 * Checks when the player's money is announced as enough for an upgrade, and also the registry that
 * keeps one model per id and the value providers. Money changes reach the watch, which compares
 * the earned amount with the prices of the registered models and sends a signal on the scene hub;
 * the fixture writes the signals down as words in heard. A rise is checked at once, a drain only
 * when 0.1 s have passed since the last check, so the tests move game time between changes.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/providers/SetIntValueProvider.h"
#include "game_framework/providers/UpgradeIntValueProvider.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"
#include "game_framework/upgrades/UpgradesAvailabilityWatchController.h"
#include "game_framework/upgrades/UpgradesController.h"
#include "tests/game_framework/saves/SaveTestSupport.h"
#include "tests/game_framework/upgrades/UpgradesTestSupport.h"
#include "tests/support/FrameDriver.h"

using namespace OrvikCore::Game;
using UpgradesTest::Curve;
using UpgradesTest::MakeConfig;

namespace {

// The player's money and the application's upgrades, with the watch on a scene hub; game time
// moves 0.02 s a frame.
class UpgradesAvailabilityTest : public SaveTest::StoreFixture {
protected:
    // The signals are sent inside the money call itself, so heard can be checked right after it
    // without running a frame.
    UpgradesAvailabilityTest() {
        using Signals = OCSgnl::UpgradesSignals;
        hub.Get<Signals::UpgradeIsAvailable>()->On([this] { heard.push_back("available"); });
        hub.Get<Signals::UpgradeIsNotAvailable>()->On([this] { heard.push_back("not available"); });
    }
    // The links are set before Construct, which starts the watching. Tests set the starting money
    // before calling this, so that amount is not announced. Tests that only ask the watch a
    // question set the fields they need and skip Construct.
    UpgradesAvailabilityWatchController& Watch() {
        watch.hub = &hub;
        watch.upgradesController = &upgrades;
        watch.playerSoftCurrency = &money;
        watch.Construct();
        return watch;
    }
    // A step of 0 keeps the price the same at every level. GetModel also registers the model,
    // which is how the watch comes to consider it.
    UpgradePropertyModel* Priced(const std::string& id, double price) {
        return upgrades.GetModel(
            MakeConfig(id, Curve(price, 0, GameBalanceFormula::Plus), Curve(1, 1, GameBalanceFormula::Plus)));
    }

    Eng::Engine engine;
    TestSupport::FrameDriver frames{0.02};
    OrvikSignals::SignalHub hub{"Scene"};
    PlayerSoftCurrencyCollectModel money{store};
    UpgradesController upgrades{store};
    // Declared after the hub, the money and the upgrades it points to, so it is destroyed before
    // them.
    UpgradesAvailabilityWatchController watch;
    std::vector<std::string> heard;
};

TEST_F(UpgradesAvailabilityTest, OneModelPerIdWhateverTheAsset) {
    auto first = MakeConfig("speed", Curve(10, 0, GameBalanceFormula::Plus), Curve(1, 1, GameBalanceFormula::Plus));
    auto twin = MakeConfig("speed", Curve(99, 0, GameBalanceFormula::Plus), Curve(1, 1, GameBalanceFormula::Plus));
    UpgradePropertyModel* model = upgrades.GetModel(first);
    EXPECT_EQ(upgrades.GetModel(first), model);
    EXPECT_EQ(upgrades.GetModel(twin), model);
    EXPECT_EQ(model->price(), 10) << "the first asset's curves";
    EXPECT_NE(upgrades.GetModel(MakeConfig("Speed", {}, {})), model) << "ids compare exactly";
    EXPECT_EQ(upgrades.models().size(), 2u);
}

TEST_F(UpgradesAvailabilityTest, RisesAreCheckedAtOnceAndDrainsAtMostEveryTenthOfASecond) {
    money.earned(50);
    Priced("desk", 55);
    Watch();
    frames(10);
    money.Earn(10, true);
    EXPECT_EQ(heard, std::vector<std::string>{"available"}) << "60 covers 55";
    money.Use(20);
    EXPECT_EQ(heard, std::vector<std::string>{"available"}) << "a drain within 0.1 s of the check";
    // Six frames are 0.12 s, so the drain to 35 is checked, and 35 does not cover 55.
    frames(6);
    money.Use(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"available", "not available"}));
    money.Earn(1, true);
    EXPECT_EQ(heard.back(), "not available") << "a rise is checked at once: 36 < 55";
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(UpgradesAvailabilityTest, NoMoneyIsNeverAvailableAndIsNotRemembered) {
    Priced("free", 0);
    money.earned(10);
    Watch();
    frames(10);
    money.Earn(1, true);
    // From 11 to 0: having no money is reported at once, without the 0.1 s wait for drains.
    money.Use(11);
    money.Use(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"available", "not available", "not available"}))
        << "at 0 on every change, even with a free upgrade";
    // The last amount seen is still 11: 5 is a drain, within 0.1 s of the last check.
    money.Earn(5, true);
    EXPECT_EQ(heard.size(), 3u);
    frames(10);
    // 10 is still below the remembered 11, but 0.2 s have passed, so this drain is checked and
    // covers the price of 0.
    money.Earn(5, true);
    EXPECT_EQ(heard.back(), "available");
}

TEST_F(UpgradesAvailabilityTest, EarnedMoneyCountsNotTheCollectedPart) {
    GameCoreSettings::def().softCurrency.splitEarnedAndCollected = true;
    PlayerSoftCurrencyCollectModel split(store);
    split.earned(40);
    split.Collect(100, true);
    watch.playerSoftCurrency = &split;
    UpgradePropertyModel* model = Priced("desk", 50);
    EXPECT_EQ(split.total(), 140);
    EXPECT_FALSE(watch.IsAvailable(*model));
    // Exactly 50 covers a price of 50.
    split.earned(50);
    EXPECT_TRUE(watch.IsAvailable(*model));
    // The settings are shared with the other tests, so the flag is put back.
    GameCoreSettings::def().softCurrency.splitEarnedAndCollected = false;
}

TEST_F(UpgradesAvailabilityTest, LockedOrMaxedUpgradesNeverCount) {
    money.earned(1000);
    watch.upgradesController = &upgrades;
    watch.playerSoftCurrency = &money;
    auto maxed = MakeConfig("maxed", Curve(10, 0, GameBalanceFormula::Plus), Curve(1, 1, GameBalanceFormula::Plus));
    // A new model stands at level 1, so a limit of 1 makes it maxed from the start.
    maxed->maxLevel = 1;
    auto locked = MakeConfig("locked", Curve(10, 0, GameBalanceFormula::Plus), Curve(1, 1, GameBalanceFormula::Plus));
    auto open = MakeConfig("open", Curve(10, 0, GameBalanceFormula::Plus), Curve(1, 1, GameBalanceFormula::Plus));
    UpgradesGroupDataConfig group;
    group.propertyConfigs = {maxed, locked};
    upgrades.GetModel(locked)->SetLocked(true);
    EXPECT_FALSE(watch.IsAnyItemCanBeUpdated(group));
    EXPECT_FALSE(watch.IsAnyItemCanBeUpdated());
    EXPECT_TRUE(group.Has("maxed"));
    EXPECT_FALSE(group.Has("open"));
    group.propertyConfigs.push_back(open);
    EXPECT_TRUE(watch.IsAnyItemCanBeUpdated(group.propertyConfigs)) << "the list makes the model it needs";
    // True now because the list check just registered open; this overload looks through the models
    // that already exist.
    EXPECT_TRUE(watch.IsAnyItemCanBeUpdated());
}

TEST_F(UpgradesAvailabilityTest, ValueProvidersReadAnUpgradeOrCode) {
    auto* object = Eng::SceneObject::Create("Providers");
    auto* set = object->AddComponent<SetIntValueProvider>();
    set->SetValue(4);
    EXPECT_EQ(set->value(), 4);
    set->SetValueGetter([] { return 9; });
    set->SetValue(5);
    EXPECT_EQ(set->value(), 9) << "a getter wins over the stored value";
    EXPECT_EQ(std::any_cast<int>(set->valueRaw()), 9);

    auto* fromUpgrade = object->AddComponent<UpgradeIntValueProvider>();
    fromUpgrade->upgradesController = &upgrades;
    auto carry = MakeConfig("carry", {}, Curve(2.9, 1, GameBalanceFormula::Plus));
    fromUpgrade->SetConfig(carry);
    EXPECT_EQ(fromUpgrade->value(), 2) << "truncated";
    // The value goes from 2.9 to 3.9 and is again cut to a whole number.
    upgrades.GetModel(carry)->TryUpgrade();
    EXPECT_EQ(fromUpgrade->value(), 3);

    Eng::LogCapture log;
    fromUpgrade->SetConfig(nullptr);
    EXPECT_EQ(log.Messages(Eng::LogType::Error), std::vector<std::string>{"Didn't get upgrade model for "});
    EXPECT_EQ(fromUpgrade->model(), upgrades.GetModel(carry)) << "kept";
}

}  // namespace
