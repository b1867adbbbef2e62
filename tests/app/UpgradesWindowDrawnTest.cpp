/*
 * Opens the upgrades window with two made-up upgrades in the running game, buys one by mouse and
 * checks pixels, texts and the currency model. The money is earned before the window opens and
 * covers the first price but not the second, so one balance serves both a refused and a paid
 * click. Rectangles are read from the live objects, and the same rectangles serve for counting
 * pixels and for aiming clicks. The refused click comes first, then the paid one, then the close
 * button.
 */
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"
#include "game_framework/upgrades/UpgradesController.h"
#include "game_framework/upgrades/UpgradesDialog.h"
#include "game_framework/upgrades/UpgradesWindowController.h"
#include "tests/app/GameWindowFixture.h"

namespace {

using namespace OrvikCore::Game;
using TestApp::Count;

// The upgrades window in the real game, drawn in its window: opened as an upgrades desk opens it,
// its rows show their captions, levels and prices, and a click on a buy button pays and levels up.
class UpgradesWindowDrawnTest : public TestApp::GameWindowFixture {
protected:
    // The price is both start and step of a Plus formula, so 50 gives 50 at first and 100 after
    // one purchase.
    static std::shared_ptr<UpgradePropertyDataConfig> Upgrade(const char* id, const char* caption, double price) {
        auto config = std::make_shared<UpgradePropertyDataConfig>();
        config->id = id;
        config->caption = caption;
        config->priceConfig.start = price;
        config->priceConfig.step = price;
        config->priceConfig.formula = GameBalanceFormula::Plus;
        config->valueConfig.start = 1;
        config->valueConfig.step = 1;
        config->valueConfig.formula = GameBalanceFormula::Plus;
        return config;
    }
    // Takes the first match among the transforms below the row, or null when no part has that
    // name.
    static Eng::SceneObject* Child(UpgradePropertyView* row, const char* name) {
        for (Eng::Transform* t : row->sceneObject()->GetComponentsInChildren<Eng::Transform>(true))
            if (t->sceneObject()->name() == name) return t->sceneObject();
        return nullptr;
    }
    // The test is a plain function pointer, so Dark and lambdas without captures fit. Nothing is
    // trimmed from the rectangle, as the inset is 0.
    static int Pixels(const Eng::Texture2D& shot, const Eng::Rect& r, bool (*test)(Eng::Color32)) {
        return Count(shot, r, 0, [test](Eng::Color32 p) { return test(p); });
    }
    // Blue may go higher than red and green, so a bluish ink passes. So would kNavy with 31, 51,
    // 102, which is why this is asked of text on the light card.
    static bool Dark(Eng::Color32 p) { return p.r < 90 && p.g < 90 && p.b < 110; }

    static constexpr Eng::Color32 kNavy{31, 51, 102, 255};
    static constexpr Eng::Color32 kCard{242, 242, 247, 255};
    static constexpr Eng::Color32 kGreen{61, 191, 89, 255};
};

TEST_F(UpgradesWindowDrawnTest, TheRowsAreDrawnAndABuyClickPays) {
    Eng::LogCapture log;
    ASSERT_TRUE(FramesUntil(LevelReady));
    ASSERT_TRUE(FramesUntil(OverlayGone));
    Eng::Di::Container& scene = *SceneContainer();
    auto* money = scene.Resolve<PlayerSoftCurrencyCollectModel>();
    auto* windows = scene.Resolve<UpgradesWindowController>();
    auto* upgrades = scene.Resolve<UpgradesController>();
    // 120 pays the first price of 50 but not the 500 of the other upgrade.
    money->Earn(120, true);

    auto group = std::make_shared<UpgradesGroupDataConfig>();
    group->propertyConfigs = {Upgrade("shots.speed", "Speed", 50), Upgrade("shots.hands", "Hands", 500)};
    windows->RunWindow(group, "Police desk");
    // The dialog must exist before front() is taken from the list, which would be undefined on an
    // empty one.
    ASSERT_TRUE(FramesUntil([] { return !TestSupport::AllInScenes<UpgradesDialog>().empty(); }, 120));
    Seconds(0.8);
    UpgradesDialog* dialog = TestSupport::AllInScenes<UpgradesDialog>().front();
    // Guards the two index accesses below, which take the rows in the order of propertyConfigs.
    ASSERT_EQ(dialog->propertyViews().size(), 2u);
    UpgradePropertyView* speed = dialog->propertyViews()[0].Get();
    UpgradePropertyView* hands = dialog->propertyViews()[1].Get();

    auto shot = Shot("upgrades");
    ASSERT_TRUE(shot);
    const Eng::Rect panel = ScreenRect(Find("UpgradesPanel"));
    // A band from 90 to 96 percent of the panel's height, measured from the bottom: for a panel
    // 1000 high at y 0 it covers 900 to 960.
    const Eng::Rect header(panel.x, panel.yMax() - panel.height * 0.1f, panel.width, panel.height * 0.06f);
    EXPECT_GT(Share(*shot, header, kNavy), 0.4f) << "the navy card";
    EXPECT_GT(Pixels(*shot, ScreenRect(Find("UpgradesCaption")), White), 300) << "Police desk";
    for (UpgradePropertyView* row : {speed, hands}) {
        // Names the row in a failure message, as both go through the same checks.
        SCOPED_TRACE(row->model()->id());
        const Eng::Rect card = ScreenRect(row->sceneObject());
        EXPECT_GT(card.yMin(), panel.yMin()) << "inside the panel";
        EXPECT_LT(card.yMax(), panel.yMax());
        EXPECT_GT(Share(*shot, Eng::Rect(card.x, card.y, card.width * 0.05f, card.height), kCard), 0.5f) << "the row";
        EXPECT_GT(Pixels(*shot, ScreenRect(Child(row, "Caption")), Dark), 150) << "the caption";
        // A sum below 450 means under 150 a channel on average, looser than Dark. The card colour
        // sums to 731 and cannot pass.
        EXPECT_GT(Pixels(*shot, ScreenRect(Child(row, "Level")), [](Eng::Color32 p) { return p.r + p.g + p.b < 450; }), 80)
            << "Level 1";
        const Eng::Rect buy = ScreenRect(Child(row, "Buy"));
        // The sample is the lowest fifth of the button, as y grows upwards.
        EXPECT_GT(Share(*shot, Eng::Rect(buy.x, buy.y, buy.width, buy.height * 0.2f), kGreen, 30), 0.4f)
            << "the buy button";
        EXPECT_GT(Pixels(*shot, ScreenRect(Child(row, "Price")), White), 100) << "its price";
    }
    EXPECT_EQ(Child(speed, "Price")->GetComponent<Eng::Text>()->text, "50");
    EXPECT_EQ(Child(hands, "Price")->GetComponent<Eng::Text>()->text, "500");

    // A click on the affordable buy button pays its price and raises the level; the other one
    // cannot be paid and takes nothing.
    ClickAt(Centre(ScreenRect(Child(hands, "Buy"))));
    EXPECT_EQ(money->earned(), 120);
    ClickAt(Centre(ScreenRect(Child(speed, "Buy"))));
    Seconds(0.6);
    // 120 less the price of 50.
    EXPECT_EQ(money->earned(), 70);
    // The model is looked up by the very config object that the window was given.
    EXPECT_EQ(upgrades->GetModel(group->propertyConfigs[0])->level(), 2);
    EXPECT_EQ(Child(speed, "Level")->GetComponent<Eng::Text>()->text, "Level 2");
    // The start of 50 plus one step of 50. The 70 left would not pay for it.
    EXPECT_EQ(Child(speed, "Price")->GetComponent<Eng::Text>()->text, "100");
    auto bought = Shot("upgrades-bought");
    EXPECT_GT(Pixels(*bought, ScreenRect(Child(speed, "Price")), White), 100);

    ClickAt(Centre(ScreenRect(Find("UpgradesClose"))));
    Seconds(0.6);
    // Closing has to remove the dialog from the scenes and also end the controller's running
    // state.
    EXPECT_TRUE(TestSupport::AllInScenes<UpgradesDialog>().empty());
    EXPECT_FALSE(windows->isRunning());
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
}

}  // namespace
