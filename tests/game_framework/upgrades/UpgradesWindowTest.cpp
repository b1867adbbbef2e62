/*
 * Checks the upgrades window from end to end: the controller opens a dialog from a template, the
 * dialog makes the rows for a group of upgrades, and the rows buy with money or with a rewarded
 * video. The fixture writes the templates as JSON, fills two dependency containers and makes the
 * configs speed and hands. Tests call Open, work the rows' buttons and read texts, money and
 * levels. Model and money changes refresh the rows at once, so checks follow without running
 * frames; showing and hiding need time. The models belong to the fixture's controller and outlive
 * the dialog.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Haptics.h"
#include "engine/text/CultureInfo.h"
#include "engine/ui/Graphic.h"
#include "game_framework/facades/OCLevelFacade.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"
#include "game_framework/upgrades/UpgradesController.h"
#include "game_framework/upgrades/UpgradesDialog.h"
#include "game_framework/upgrades/UpgradesWindowController.h"
#include "game_framework/upgrades/elements/BuyButtonElementUpv.h"
#include "game_framework/upgrades/elements/RvBuyButtonElementUpv.h"
#include "tests/game_framework/ads/AdsTestSupport.h"
#include "tests/game_framework/ui/DialogTestSupport.h"
#include "tests/game_framework/upgrades/UpgradesTestSupport.h"
#include "tests/support/CountingHaptics.h"

namespace {

using namespace OrvikCore::Game;
using UpgradesTest::Curve;
using UpgradesTest::MakeConfig;

class UpgradesLevelFacade : public OCLevelFacade {};

// Counts what the dialog's rows suggest.
class CountingRvAnalytics : public IRvAnalytics {
public:
    std::vector<std::string> suggested;
    void RvSuggested(const std::string& placementName) override { suggested.push_back(placementName); }
};

// A text child of a row: {"name": name, Text}.
std::string TextChild(const char* name) {
    // The name goes into the JSON as it is, so it must hold no quote or backslash.
    return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "RectTransform"}, {"type": "Text"}]})";
}

// The upgrades services of a scene over a save file: the player's money, the application's
// upgrades, the window controller; the dialog's template under "Upgrades" with the row
// "ui/UpgradeRow" (price, buy and video buttons, caption, level, value, next value, locked
// caption colour) and another row "ui/OwnRow" an upgrade can name for itself.
class UpgradesWindowTest : public UITest::DialogsFixture {
protected:
    // The flag arrives as a constructor argument because Bind runs inside this constructor, too
    // early for a derived fixture to change a member. Settings and templates are written first,
    // then the group is made, and Bind creates the controller last.
    explicit UpgradesWindowTest(bool withRunner = true) : withRunner(withRunner) {
        // This id has to match the blueprintRefs entry below, which leads to the template file.
        Settings().upgrades.upgradesWindowId = "Upgrades";
        Settings().ads.placementNames.rvUpgrades = "rv_upgrades";
        // Each ref is a path of object names from the template's root, so renaming a child means
        // changing its refs too. Info starts inactive, which lets a test see that the elements on
        // it are set up anyway. The text is joined from raw pieces and TextChild results, so the
        // commas between children sit at the seams.
        Write("ui/UpgradeRow", R"({"objects": [{"name": "Row", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [600, 100]}},
            {"type": "UpgradePropertyView"},
            {"type": "BuyButtonElementUpv", "fields": {"_txtPrice": {"ref": "Row/Buy/Price"}, "_button": {"ref": "Row/Buy"}}},
            {"type": "RvBuyButtonElementUpv", "fields": {"_button": {"ref": "Row/Video"}}},
            {"type": "CaptionElementUpv", "fields": {"_text": {"ref": "Row/Caption"}, "_suffix": ":"}},
            {"type": "LevelElementUpv", "fields": {"_prefix": "LVL ", "_text": {"ref": "Row/Level"}}},
            {"type": "LockedTextColorSwitchElementUpv", "fields": {"_text": {"ref": "Row/Caption"}, "_lockedColor": [0.5, 0.5, 0.5, 1]}},
            {"type": "LockedMaterialSwitchElementUpv", "fields": {"_image": {"ref": "Row/Buy"}, "_lockedMat": {"asset": "ui/LockedGrey"}}}],
          "children": [
            {"name": "Buy", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}],
             "children": [)" + TextChild("Price") +
                                   R"(]},
            {"name": "Video", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
            )" + TextChild("Caption") +
                                   "," + TextChild("Level") + R"(,
            {"name": "Info", "active": false, "components": [
                {"type": "ValueElementUpv", "fields": {"_text": {"ref": "Row/Info/Value"}}},
                {"type": "ValueChangeAmountElementUpv", "fields": {"_prefix": "next ", "_setPlusSignIfPositive": true,
                                                                    "_text": {"ref": "Row/Info/Next"}}}],
             "children": [)" + TextChild("Value") +
                                   "," + TextChild("Next") + R"(]}]}]})");
        Write("ui/LockedGrey", R"({"name": "LockedGrey", "colors": [{"name": "_Color", "value": [0.5, 0.4, 0.5, 1]}]})");
        // Has a caption without a suffix and no buttons, so its text tells it from the default
        // row: "Hands" instead of "Hands:".
        Write("ui/OwnRow", R"({"objects": [{"name": "OwnRow", "components": [
            {"type": "RectTransform"}, {"type": "UpgradePropertyView"},
            {"type": "CaptionElementUpv", "fields": {"_text": {"ref": "OwnRow/Caption"}}}],
          "children": [)" + TextChild("Caption") +
                               "]}]}");
        Write("ui/Upgrades", R"({"objects": [{"name": "Upgrades", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            {"type": "UpgradesDialog", "fields": {"_hideOnCloseClick": true, "_ignoreTimeScale": true,
              "_overlay": {"ref": "Upgrades/Overlay"}, "_dialog": {"ref": "Upgrades/Panel"},
              "_btnClose": {"ref": "Upgrades/Panel/Close"}, "_txtCaption": {"ref": "Upgrades/Panel/Caption"},
              "_upgradesContainer": {"ref": "Upgrades/Panel/Rows"}, "_viewBlueprint": {"asset": "ui/UpgradeRow"}}}],
          "children": [
            {"name": "Overlay", "components": [{"type": "RectTransform"}, {"type": "Image", "fields": {"color": [0, 0, 0, 0.6]}}]},
            {"name": "Panel", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [700, 900]}}, {"type": "CanvasGroup"}],
             "children": [
               {"name": "Close", "components": [
                 {"type": "RectTransform", "fields": {"anchoredPosition": [300, 400], "sizeDelta": [80, 80]}},
                 {"type": "Image"}, {"type": "Button"}]},
               )" + TextChild("Caption") +
                                 R"(,
               {"name": "Rows", "components": [{"type": "RectTransform"}]}]}]}]})");
        Settings().uiWindows.blueprintRefs.push_back({"Upgrades", Eng::AssetRef("ui/Upgrades")});

        // Prices run 12.7, 22.7, 32.7 and values 2.5, 3, 3.5 over the three levels. The fractions
        // matter: the buying test relies on a price that is shown and charged as 12 but must be
        // covered in full.
        speed = MakeConfig("speed", Curve(12.7, 10, GameBalanceFormula::Plus), Curve(2.5, 0.5, GameBalanceFormula::Plus));
        speed->caption = "Speed";
        speed->maxLevel = 3;
        hands = MakeConfig("hands", Curve(100, 100, GameBalanceFormula::Plus), Curve(1, 1, GameBalanceFormula::Plus));
        hands->caption = "Hands";
        group = std::make_shared<UpgradesGroupDataConfig>();
        group->propertyConfigs = {speed, hands};
        Bind();
    }

    // A dialog still open goes before the pause it holds.
    ~UpgradesWindowTest() override {
        // This body runs before the members are destroyed, so the rows can still let go of the
        // money, the models and the video runner.
        for (UpgradesDialog* dialog : Under<UpgradesDialog>()) Eng::Object::DestroyImmediate(dialog->sceneObject());
    }

    // The scene's window controller; the dialog takes its services from the container of the window
    // factory.
    void Bind() {
        // The outer container holds the player-wide services, and the scene container, made with
        // it as parent, adds the level's own; the controller is created from the scene container
        // and so can get both. The casts register an object under its interface instead of its
        // concrete type.
        container.Bind<PlayerSoftCurrencyCollectModel>().FromInstance(money.get());
        container.Bind<UpgradesController>().FromInstance(upgrades.get());
        // Without a runner nothing is bound under this type, and the rows have to cope with that.
        if (withRunner) container.Bind<IAdsRVRunner>().FromInstance(static_cast<IAdsRVRunner*>(&runner));
        container.Bind<IRvAnalytics>().FromInstance(static_cast<IRvAnalytics*>(&analytics));
        sceneContainer = std::make_unique<Eng::Di::Container>(&container);
        facade = Eng::SceneObject::Create("Level")->AddComponent<UpgradesLevelFacade>();
        sceneContainer->Bind<OCLevelFacade>().FromInstance(static_cast<OCLevelFacade*>(facade));
        sceneContainer->Bind<IHapticService>().FromInstance(static_cast<IHapticService*>(&haptics));
        windows = sceneContainer->Instantiate<UpgradesWindowController>();
    }

    // Waits until the dialog exists, then 0.6 s more for it to finish showing. The rows are built
    // here, so configs must be changed before the call. Returns null if no dialog came up,
    // otherwise the last one found.
    UpgradesDialog* Open() {
        windows->RunWindow(group, "Upgrades!");
        frames.Until([&] { return !Under<UpgradesDialog>().empty(); });
        frames.Seconds(0.6);
        auto dialogs = Under<UpgradesDialog>();
        return dialogs.empty() ? nullptr : dialogs.back();
    }
    // Searches inactive children too, since Info starts off, and takes the first match by name.
    // TextOf and ButtonOf use the result unchecked, so they need a name that exists in the row;
    // OwnRow, for instance, has no buttons.
    static Eng::SceneObject* Child(UpgradePropertyView* row, const char* name) {
        for (Eng::Transform* t : row->sceneObject()->GetComponentsInChildren<Eng::Transform>(true))
            if (t->sceneObject()->name() == name) return t->sceneObject();
        return nullptr;
    }
    static std::string TextOf(UpgradePropertyView* row, const char* name) {
        return Child(row, name)->GetComponent<Eng::Text>()->text;
    }
    static Eng::Button* ButtonOf(UpgradePropertyView* row, const char* name) {
        return Child(row, name)->GetComponent<Eng::Button>();
    }
    // Invoking onClick directly skips this gate, which is how tests reach the check the row makes
    // itself before paying.
    static void Click(Eng::Button* button) {
        // As a click reaches it: only while interactable.
        if (button->IsInteractable()) button->onClick.Invoke();
    }

    bool withRunner;
    TestSupport::TempDir data;
    // The folder is declared before the store and so outlives it; the money and upgrades below
    // share this one store.
    std::shared_ptr<Eng::SaveStore> store = std::make_shared<Eng::SaveStore>(Eng::SaveStoreOptions{data.path()});
    std::unique_ptr<PlayerSoftCurrencyCollectModel> money = std::make_unique<PlayerSoftCurrencyCollectModel>(store);
    std::unique_ptr<UpgradesController> upgrades = std::make_unique<UpgradesController>(store);
    std::unique_ptr<Eng::Di::Container> sceneContainer;
    UpgradesLevelFacade* facade = nullptr;
    UpgradesWindowController* windows = nullptr;
    AdsTest::StubRVRunner runner;
    CountingRvAnalytics analytics;
    TestSupport::CountingHaptics haptics;
    std::shared_ptr<UpgradePropertyDataConfig> speed, hands;
    std::shared_ptr<UpgradesGroupDataConfig> group;
};

TEST_F(UpgradesWindowTest, TheWindowListsTheGroupsRowsAndPausesWhileShown) {
    // A device whose culture writes decimal commas: the rows' numbers stay the game's own.
    Eng::CultureInfo german{"de-DE", ",", "."};
    // Under this culture a number formatted the usual way would read 2,5, so the texts below show
    // that the rows ignore it.
    Eng::CultureInfo::SetCurrentCulture(german);
    money->earned(50);
    EXPECT_FALSE(windows->isRunning());
    UpgradesDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(windows->isRunning());
    EXPECT_EQ(haptics.selections, 1);
    EXPECT_TRUE(pause.paused());
    EXPECT_EQ(dialog->txtCaption()->text, "Upgrades!");
    ASSERT_EQ(dialog->propertyViews().size(), 2u);
    UpgradePropertyView* first = dialog->propertyViews()[0].Get();
    UpgradePropertyView* second = dialog->propertyViews()[1].Get();
    EXPECT_EQ(first->model(), upgrades->GetModel(speed));
    EXPECT_EQ(first->transform()->parent()->sceneObject()->name(), "Rows");
    EXPECT_EQ(TextOf(first, "Caption"), "Speed:");
    EXPECT_EQ(TextOf(second, "Caption"), "Hands:");
    EXPECT_EQ(TextOf(first, "Level"), "LVL 1");
    EXPECT_EQ(TextOf(first, "Value"), "2.5") << "an inactive element is set up too";
    EXPECT_EQ(TextOf(first, "Next"), "next +0.5");
    // The culture stays set for whatever runs next, so it is put back once the texts are read.
    Eng::CultureInfo::SetCurrentCulture(Eng::CultureInfo::InvariantCulture());
    EXPECT_EQ(analytics.suggested, (std::vector<std::string>{"Upgrade speed", "Upgrade hands"}));

    dialog->btnClose()->onClick.Invoke();
    EXPECT_FALSE(windows->isRunning()) << "from the hide's start";
    // The dialog object and the pause last until the hide has run out, though the controller
    // already counts as idle.
    frames.Seconds(0.6);
    EXPECT_TRUE(Under<UpgradesDialog>().empty());
    EXPECT_FALSE(pause.paused());
}

TEST_F(UpgradesWindowTest, BuyingSpendsTheWholePriceTheRowShowsAndSurvivesARestart) {
    money->earned(12);
    UpgradesDialog* dialog = Open();
    UpgradePropertyView* row = dialog->propertyViews()[0].Get();
    Eng::Button* buy = ButtonOf(row, "Buy");
    EXPECT_EQ(TextOf(row, "Price"), "12");
    EXPECT_FALSE(buy->interactable()) << "12 does not cover 12.7";
    Click(buy);
    EXPECT_EQ(money->earned(), 12);

    // 13 covers 12.7, so the button comes on; paying 12 leaves 1.
    money->Earn(1, true);
    EXPECT_TRUE(buy->interactable()) << "every money change refreshes the rows";
    Click(buy);
    EXPECT_EQ(money->earned(), 1) << "the price shown, 12, is what is taken";
    EXPECT_EQ(upgrades->GetModel(speed)->level(), 2);
    EXPECT_EQ(TextOf(row, "Level"), "LVL 2");
    EXPECT_EQ(TextOf(row, "Price"), "22");
    EXPECT_FALSE(buy->interactable());

    // A click that reaches the button while it cannot pay (the money went since the last
    // refresh) takes nothing and buys nothing.
    buy->onClick.Invoke();
    EXPECT_EQ(money->earned(), 1);
    EXPECT_EQ(upgrades->GetModel(speed)->level(), 2);
    // 30 - 22 = 8: the second price is 22.7, and again only the whole part is taken.
    money->earned(30);
    buy->onClick.Invoke();
    EXPECT_EQ(money->earned(), 8);
    EXPECT_EQ(upgrades->GetModel(speed)->level(), 3);

    // At the maximum level: "-" and neither button.
    EXPECT_EQ(TextOf(row, "Price"), "-");
    EXPECT_FALSE(ButtonOf(row, "Video")->interactable());
    EXPECT_EQ(TextOf(row, "Next"), "next 0");
    EXPECT_EQ(TextOf(row, "Value"), "3.5");
    EXPECT_FALSE(Child(row, "Next")->activeSelf()) << "no change, no text";

    // The next run reads both back from the file.
    store->Flush();
    const auto reopened = std::make_shared<Eng::SaveStore>(Eng::SaveStoreOptions{data.path()});
    EXPECT_EQ(PlayerSoftCurrencyCollectModel(reopened).earned(), 8);
    UpgradesController again(reopened);
    EXPECT_EQ(again.GetModel(speed)->level(), 3);
    // The price is derived from level 3 as 12.7 + 2 * 10, even though the row shows just a dash at
    // the limit.
    EXPECT_DOUBLE_EQ(again.GetModel(speed)->price(), 32.7);
}

TEST_F(UpgradesWindowTest, AVideoUpgradesOnlyWhenItsRewardIsEarned) {
    money->earned(500);
    UpgradesDialog* dialog = Open();
    UpgradePropertyView* row = dialog->propertyViews()[1].Get();
    Eng::Button* video = ButtonOf(row, "Video");
    ASSERT_TRUE(video->interactable());
    Click(video);
    // A close with no Earn before it must change nothing, and the button has to work again
    // afterwards.
    runner.result.onClose.Dispatch();
    EXPECT_EQ(upgrades->GetModel(hands)->level(), 1) << "closed without the reward";
    Click(video);
    runner.Earn(1);
    runner.result.onClose.Dispatch();
    EXPECT_EQ(upgrades->GetModel(hands)->level(), 2);
    EXPECT_EQ(money->earned(), 500) << "a video costs no money";
    EXPECT_EQ(TextOf(row, "Level"), "LVL 2");

    // The money change that follows makes the row look at this flag again.
    runner.ready = false;
    money->Earn(1, true);
    EXPECT_FALSE(video->interactable()) << "no video ready";
}

class UpgradesWindowWithoutVideoTest : public UpgradesWindowTest {
protected:
    UpgradesWindowWithoutVideoTest() : UpgradesWindowTest(false) {}
};

TEST_F(UpgradesWindowWithoutVideoTest, TheVideoButtonStaysOff) {
    money->earned(500);
    UpgradesDialog* dialog = Open();
    Eng::Button* video = ButtonOf(dialog->propertyViews()[0].Get(), "Video");
    EXPECT_FALSE(video->interactable());
    // The direct call passes over the disabled button; the row must still not upgrade without a
    // runner.
    video->onClick.Invoke();
    EXPECT_EQ(upgrades->GetModel(speed)->level(), 1);
}

TEST_F(UpgradesWindowTest, ALockedUpgradeCannotBeBoughtAndIsGreyed) {
    money->earned(500);
    UpgradesDialog* dialog = Open();
    UpgradePropertyView* row = dialog->propertyViews()[0].Get();
    Eng::Text* caption = Child(row, "Caption")->GetComponent<Eng::Text>();
    // Kept to check that unlocking restores the colour the caption had, whatever the template gave
    // it.
    const Eng::Color before = caption->color;
    upgrades->GetModel(speed)->SetLocked(true);
    EXPECT_FALSE(ButtonOf(row, "Buy")->interactable());
    EXPECT_FALSE(ButtonOf(row, "Video")->interactable());
    EXPECT_EQ(caption->color, (Eng::Color{0.5f, 0.5f, 0.5f, 1}));
    Eng::Image* buyImage = Child(row, "Buy")->GetComponent<Eng::Image>();
    EXPECT_EQ(buyImage->color, (Eng::Color{0.5f, 0.4f, 0.5f, 1})) << "tinted by the locked material";
    // 500 would cover the price, so only the lock can stop this purchase.
    ButtonOf(row, "Buy")->onClick.Invoke();
    EXPECT_EQ(money->earned(), 500);
    upgrades->GetModel(speed)->SetLocked(false);
    EXPECT_EQ(caption->color, before);
    EXPECT_EQ(buyImage->color, Eng::Color::white);
    EXPECT_TRUE(ButtonOf(row, "Buy")->interactable());
}

TEST_F(UpgradesWindowTest, AnUpgradeWithItsOwnRowUsesItAndRowsLetGoOfTheirModels) {
    hands->ownView = true;
    // This refers to the component on the template, not to a copy; the name OwnRow(Clone) below
    // shows that the dialog made its own instance from it.
    hands->viewBlueprint = Eng::Assets::LoadTemplate("ui/OwnRow")->GetComponent<UpgradePropertyView>();
    UpgradesDialog* dialog = Open();
    ASSERT_EQ(dialog->propertyViews().size(), 2u);
    EXPECT_EQ(dialog->propertyViews()[1]->sceneObject()->name(), "OwnRow(Clone)");
    EXPECT_EQ(TextOf(dialog->propertyViews()[1].Get(), "Caption"), "Hands");

    dialog->btnClose()->onClick.Invoke();
    frames.Seconds(0.6);
    ASSERT_TRUE(Under<UpgradesDialog>().empty());
    // The models outlive the window: changes after it reach no row.
    money->earned(500);
    // No expectation about rows follows: one still listening would be reached after its object was
    // destroyed. TryUpgrade itself takes no money.
    EXPECT_TRUE(upgrades->GetModel(hands)->TryUpgrade());
    upgrades->GetModel(speed)->SetLocked(true);
    money->Earn(1, true);
}

}  // namespace

namespace {

TEST_F(UpgradesWindowTest, AnUpgradeAskingForItsOwnRowWithoutOneIsLeftOutWithAnError) {
    // No viewBlueprint is set, so hands gets no row; the default row is not used instead, and the
    // row for speed is still made.
    hands->ownView = true;
    Eng::LogCapture log;
    UpgradesDialog* dialog = Open();
    ASSERT_EQ(dialog->propertyViews().size(), 1u);
    EXPECT_EQ(dialog->propertyViews()[0]->model()->id(), "speed");
    EXPECT_EQ(log.Messages(Eng::LogType::Error), std::vector<std::string>{"No row template for the upgrade hands."});
}

}  // namespace
