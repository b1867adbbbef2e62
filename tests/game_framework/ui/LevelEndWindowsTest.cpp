/*
 * Drives the windows that close a level, and the controller that opens them, by taps, button
 * clicks and stepped time, and reads the outcome from a journal of level calls. The fixture writes
 * three JSON blueprints and lists them in the settings; a test then adds the bindings it needs,
 * calls Resolve() and only after that opens a window through the factory. Once Show() is called,
 * enough time has to be stepped for the fade and the content's animation before taps and buttons
 * count. The video runner is a double: a test sets its readiness, grants the reward with Earn()
 * and dispatches the close signal by hand, in that order.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "game_framework/controllers/scene/LevelEndWindowController.h"
#include "game_framework/controllers/scene/ReviveController.h"
#include "game_framework/ui/levelend/LevelDarkFailWindow.h"
#include "game_framework/ui/levelend/LevelEndWindow.h"
#include "game_framework/ui/levelend/LevelFailWindow.h"
#include "game_framework/ui/levelend/LevelWinWindow.h"
#include "tests/game_framework/ui/RVOfferTestSupport.h"

namespace {

using namespace OrvikCore::Game;
using RVOfferTest::Active;
using RVOfferTest::Click;
using RVOfferTest::Scale;
using Strings = std::vector<std::string>;

// A tap on the window itself, of the given button.
void Tap(LevelEndWindow* window, Eng::InputButton button = Eng::InputButton::Left) {
    // The handler is called directly, with no raycast in between, so a refused tap is refused by
    // the window's own checks.
    Eng::PointerEventData e;
    e.button = button;
    window->OnPointerClick(e);
}

// "ui/LevelWin", "ui/LevelFail" (an offer panel "Offer" and a hint) and "ui/LevelDarkFail" (the
// panels "Skip" and "Revive" and a separate "SkipLevel" button), listed under the ids of the
// same names; the no-thanks delay is 1 s.
class LevelEndWindowsTest : public RVOfferTest::OfferFixture {
protected:
    LevelEndWindowsTest() {
        // `fields` is spliced in right behind the _group reference, so it has to start with a
        // comma. `children` is the inside of a JSON array and starts without one.
        auto window = [](const std::string& name, const std::string& type, const std::string& fields,
                         const std::string& children) {
            return R"({"objects": [{"name": ")" + name + R"(", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                {"type": "CanvasGroup"}, {"type": ")" +
                   type + R"(", "fields": {"_group": {"ref": ")" + name + "\"}" + fields + R"(}}],
                "children": [)" +
                   children + "]}]}";
        };
        // `path` is the route from the template's root, as references need it; `name` is only the
        // object's own name. The panel of "ui/LevelFail" takes "Offer" and "LevelFail/Offer".
        auto panel = [](const std::string& name, const std::string& path) {
            return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"},
                {"type": "RVOfferPanel", "fields": {)" +
                   RVOfferTest::OfferFields(path) + R"(}}], "children": [)" + RVOfferTest::OfferButtons() + "]}";
        };
        Write("ui/LevelWin", window("LevelWin", "LevelWinWindow", R"(, "_tapToContinue": {"ref": "LevelWin/Tap"})",
                                    R"({"name": "Tap", "components": [{"type": "RectTransform"}]})"));
        // The offer is child 0 and the hint child 1; a test below reaches the hint by that index.
        Write(
            "ui/LevelFail",
            window("LevelFail", "LevelFailWindow",
                   R"(, "_rvOfferPanel": {"ref": "LevelFail/Offer"}, "_hintRounded": {"ref": "LevelFail/Hint"})",
                   panel("Offer", "LevelFail/Offer") + R"(, {"name": "Hint", "components": [{"type": "RectTransform"}]})"));
        // The child order counts here too: the skip panel is found as child 0.
        Write(
            "ui/LevelDarkFail",
            window(
                "LevelDarkFail", "LevelDarkFailWindow",
                R"(, "_skipRvOfferPanel": {"ref": "LevelDarkFail/Skip"}, "_reviveRvOfferPanel": {"ref": "LevelDarkFail/Revive"},
                        "_btnSkipInRevivePanel": {"ref": "LevelDarkFail/SkipLevel"})",
                panel("Skip", "LevelDarkFail/Skip") + ", " + panel("Revive", "LevelDarkFail/Revive") +
                    R"(, {"name": "SkipLevel", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]})"));
        for (const char* id : {"LevelWin", "LevelFail", "LevelDarkFail"})
            Settings().uiWindows.blueprintRefs.push_back({id, Eng::AssetRef(std::string("ui/") + id)});
        // Tests that step 2 s after Show() count on the fade and this delay being over by then.
        Settings().ads.delayForNoThanksButtonAppear.SetRuntimeValue(1.0f);
    }
    template <class T>
    T* Open(const std::string& id) {
        // The factory hands the window over through a callback, so frames are run until it has
        // come. A timeout is recorded as a failure and yields null. The window arrives hidden, and
        // the caller decides when to show it.
        T* opened = nullptr;
        factory->Create<T>(
            id, [&](T* w) { opened = w; }, false);
        EXPECT_TRUE(fine.Until([&] { return opened != nullptr; })) << id;
        return opened;
    }
};

// The fade is still running 0.3 s after Show() and done by 0.6 s. Taps before its end are dropped,
// not kept for later: the count is still 0 after the fade.
TEST_F(LevelEndWindowsTest, AWinWindowTakesThePrimaryTapOnceItIsFullyShownAndOnlyTheFirst) {
    Resolve();
    auto* win = Open<LevelWinWindow>("LevelWin");
    EXPECT_FALSE(win->sceneObject()->activeSelf()) << "hidden until shown";
    int clicks = 0;
    win->onClick.On([&] { ++clicks; });
    win->Show();
    fine.Seconds(0.3);
    Tap(win);  // fading in
    EXPECT_EQ(clicks, 0);
    fine.Seconds(0.3);
    // Sent when a left tap would already count, so the button alone can be the reason for the
    // refusal.
    Tap(win, Eng::InputButton::Right);
    EXPECT_EQ(clicks, 0);
    Tap(win);
    Tap(win);
    EXPECT_EQ(clicks, 1);
}

TEST_F(LevelEndWindowsTest, TheControllerOpensTheWindowOfTheOutcomeAndItsClickMovesTheLevelOn) {
    // Set ahead of the controller's creation, which reads its delay from the settings; the value
    // is compared below.
    Settings().uiWindows.winWindowShowDelay = 0.2f;
    container.BindInterfacesAndSelfTo<LevelEndWindowController>().AsSingle().NonLazy();
    Resolve();
    auto* controller = container.Resolve<LevelEndWindowController>();
    EXPECT_FLOAT_EQ(controller->winWindowShowDelay, 0.2f);
    EXPECT_EQ(controller->failWindowId, "LevelFail");

    level->Win();
    std::vector<LevelWinWindow*> wins;
    ASSERT_TRUE(fine.Until([&] {
        // The argument true takes in inactive objects. Without it the window would not be found
        // during its delay, when its object is still switched off.
        wins = windowContainer->sceneObject()->GetComponentsInChildren<LevelWinWindow>(true);
        return !wins.empty();
    }));
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_TRUE(wins[0]->shown) << "shown at once, on screen after the delay";
    fine.Seconds(0.1);
    EXPECT_FALSE(wins[0]->sceneObject()->activeSelf()) << "the show waits its delay";
    // 0.9 s in all since the window was found: the 0.2 s delay and the whole fade fit in, so the
    // tap counts.
    fine.Seconds(0.8);
    Tap(wins[0]);
    EXPECT_EQ(levelJournal, Strings{"next"});

    // The same level object goes on to fail after its win, so the flag is put back by hand.
    level->completed = false;
    level->Fail();
    fine.Seconds(1.0);
    auto fails = windowContainer->sceneObject()->GetComponentsInChildren<LevelFailWindow>(true);
    ASSERT_EQ(fails.size(), 1u);
    // This test never calls BindRewarded(), so the fail window has no runner and falls back to its
    // Continue button.
    Click(fails[0]->rvOfferPanel()->btnContinue());  // no video: continue restarts
    EXPECT_EQ(levelJournal, (Strings{"next", "restart"}));
}

TEST_F(LevelEndWindowsTest, TheFailWindowOffersTheVideoOnlyWithAReadyRunnerOutsideBonusLevels) {
    struct Case {
        bool runner, ready, bonusModel, bonus, offer;
    };
    // The first row meets every condition and is the only one with an offer. Each other row
    // changes exactly one flag of it, so each condition is shown to be enough to withhold the
    // offer.
    const std::vector<Case> cases = {
        {true, true, true, false, true},   {false, true, true, false, false}, {true, false, true, false, false},
        {true, true, false, false, false}, {true, true, true, true, false},
    };
    BindRewarded();
    BindBonusState();
    Resolve();
    for (const Case& c : cases) {
        auto* fail = Open<LevelFailWindow>("LevelFail");
        // The window's own fields are overwritten, which lets one container serve all rows. This
        // has to happen before Show(), which builds the content from them.
        fail->rvRunner = c.runner ? static_cast<IAdsRVRunner*>(&rewarded) : nullptr;
        fail->bonusLevelsModel = c.bonusModel ? static_cast<IBonusLevelState*>(&bonusState) : nullptr;
        rewarded.ready = c.ready;
        bonusState.bonus = c.bonus;
        EXPECT_EQ(fail->IsOfferAvailable(), c.offer);
        fail->Show();
        fine.Seconds(2.0);
        RVOfferPanel* panel = fail->rvOfferPanel();
        EXPECT_EQ(Active(panel->btnRV()), c.offer);
        EXPECT_EQ(Active(panel->btnNoThanks()), c.offer);
        EXPECT_EQ(Active(panel->btnContinue()), !c.offer);
        int clicks = 0;
        fail->onClick.On([&] { ++clicks; });
        // By now 2 s have passed, more than the fade and the no-thanks delay, so a tap that does
        // nothing is refused for want of an offer and not for being early.
        Tap(fail);
        EXPECT_EQ(clicks, c.offer ? 1 : 0) << "without the offer a tap does nothing";
    }
}

TEST_F(LevelEndWindowsTest, WithTheOfferTheTapWaitsForTheDelayAndAnEarnedVideoSkipsTheLevelOnce) {
    BindRewarded();
    BindBonusState();
    Resolve();
    auto* fail = Open<LevelFailWindow>("LevelFail");
    int clicks = 0;
    fail->onClick.On([&] { ++clicks; });
    fail->Show();
    fine.Seconds(0.6);  // shown; the delay runs from the content's start
    EXPECT_FALSE(Active(fail->transform()->GetChild(1))) << "the hint stays hidden";
    Tap(fail);
    EXPECT_EQ(clicks, 0);
    // 1.6 s since Show(): the content starts by 0.5 s and the delay adds 1 s, so taps count from
    // 1.5 s at the latest.
    fine.Seconds(1.0);
    Tap(fail);
    EXPECT_EQ(clicks, 1);

    Click(fail->rvOfferPanel()->btnRV());
    // The signal has one listener without the window; the click adds the window's own.
    EXPECT_EQ(rewarded.result.onClose.count(), 2);
    rewarded.result.onClose.Dispatch();  // closed early: nothing
    EXPECT_TRUE(levelJournal.empty());
    EXPECT_FALSE(fail->rvOfferPanel()->btnRV()->interactable());

    // The button stays off after a video closed early, so it is switched on by hand to try again
    // in the same window.
    fail->rvOfferPanel()->SetInteractableRVButton(true);
    Click(fail->rvOfferPanel()->btnRV());
    // The reward comes before the close, since the window decides at the close whether the level
    // is skipped. The second close must not skip another level.
    rewarded.Earn(1);
    rewarded.result.onClose.Dispatch();
    rewarded.result.onClose.Dispatch();
    EXPECT_EQ(levelJournal, Strings{"skip"});

    // A fresh window, as the first has already spent its click. The no-thanks button and a tap on
    // the window share one click: three inputs, one signal.
    auto* other = Open<LevelFailWindow>("LevelFail");
    int otherClicks = 0;
    other->onClick.On([&] { ++otherClicks; });
    other->Show();
    fine.Seconds(2.0);
    Click(other->rvOfferPanel()->btnNoThanks());
    Click(other->rvOfferPanel()->btnNoThanks());
    Tap(other);
    EXPECT_EQ(otherClicks, 1);
}

// Turns on both revive and skip and binds the runner and the bonus state. Resolve() is left to
// each test, so that a test can still add a binding of its own or change the switches.
class LevelDarkFailWindowTest : public LevelEndWindowsTest {
protected:
    LevelDarkFailWindowTest() {
        Settings().revive.enable.SetRuntimeValue(true);
        Settings().levels.enableSkip.SetRuntimeValue(true);
        BindRewarded();
        BindBonusState();
    }
};

TEST_F(LevelDarkFailWindowTest, WithReviveAndSkipTheSkipButtonPopsInAndPulsesBeforeTheReviveOffer) {
    Resolve();
    auto* dark = Open<LevelDarkFailWindow>("LevelDarkFail");
    RVOfferPanel* revive = dark->rvOfferPanel();
    // With both features on, rvOfferPanel() answers the revive panel, and skipping is left to the
    // separate button.
    EXPECT_EQ(revive->sceneObject()->name(), "Revive");
    EXPECT_FALSE(Active(dark->transform()->GetChild(0))) << "the skip panel is off";
    dark->Show();
    fine.Seconds(0.5);  // faded in; the content starts
    // Half-way through a 0.3 s pop. With the ease OutQuad the scale is 1 - 0.5 × 0.5 = 0.75, while
    // the revive button has not started yet.
    fine.Seconds(0.15);
    EXPECT_TRUE(Active(dark->btnSkipInRevivePanel()));
    EXPECT_NEAR(Scale(dark->btnSkipInRevivePanel()), 0.75f, 0.05f);
    EXPECT_EQ(Scale(revive->btnRV()), 0.0f);
    // 0.45 s into the content: the skip button's pop ended at 0.3 s and its pulse has begun, while
    // the revive button is now half-way through its own pop, at 0.75 again.
    fine.Seconds(0.3);
    EXPECT_GT(Scale(dark->btnSkipInRevivePanel()), 1.0f) << "pulsing";
    EXPECT_NEAR(Scale(revive->btnRV()), 0.75f, 0.05f);

    // The skip button's own video skips the level.
    Click(dark->btnSkipInRevivePanel());
    rewarded.Earn(1);
    rewarded.result.onClose.Dispatch();
    EXPECT_EQ(levelJournal, Strings{"skip"});
}

TEST_F(LevelDarkFailWindowTest, AnEarnedReviveVideoHidesTheWindowAndAppliesTheReviveOnce) {
    Resolve();
    auto* dark = Open<LevelDarkFailWindow>("LevelDarkFail");
    dark->Show();
    fine.Seconds(1.5);
    Click(dark->rvOfferPanel()->btnRV());
    rewarded.Earn(1);
    rewarded.result.onClose.Dispatch();
    // A repeated close must not revive a second time.
    rewarded.result.onClose.Dispatch();
    EXPECT_EQ(levelJournal, Strings{"revive"});
    EXPECT_FALSE(dark->shown);
    // The reference turns false when the window is destroyed, which a raw pointer cannot show.
    // `shown` drops at once, but the object stays until its fade-out ends.
    Eng::Ref<LevelDarkFailWindow> alive(dark);
    fine.Seconds(0.6);
    EXPECT_FALSE(alive) << "gone once faded out";
}

TEST_F(LevelDarkFailWindowTest, AReviveRefusedOrSwitchedOffChangesTheOffer) {
    struct Case {
        // A denied revive keeps the revive panel but leaves only Continue on it. With revive
        // switched off the skip panel takes over, and a denial withholds its video as well.
        bool revive, deny;
        const char* panel;
        bool offer;
        // The journal entry the granted video leaves. It is empty in the rows without an offer,
        // where Continue's "restart" is checked instead.
        const char* earned;
    };
    // Revive off: the skip panel, whose video skips the level.
    const std::vector<Case> cases = {
        {true, true, "Revive", false, ""},
        {false, false, "Skip", true, "skip"},
        {false, true, "Skip", false, ""},
    };
    container.BindInterfacesAndSelfTo<ReviveController>().AsSingle();
    Resolve();
    auto* revive = container.Resolve<ReviveController>();
    for (const Case& c : cases) {
        // Both switches are set before Open(), because the window has already picked its panel
        // when it is handed over: the panel is checked before Show().
        Settings().revive.enable.SetRuntimeValue(c.revive);
        revive->denyRevive = c.deny;
        // The rows share one journal, so the entry of the row before has to go.
        levelJournal.clear();
        auto* dark = Open<LevelDarkFailWindow>("LevelDarkFail");
        EXPECT_EQ(dark->rvOfferPanel()->sceneObject()->name(), c.panel);
        EXPECT_EQ(dark->IsRvAvailable(), c.offer);
        dark->Show();
        fine.Seconds(2.0);
        RVOfferPanel* panel = dark->rvOfferPanel();
        // The separate skip button accompanies a revive offer, and no row here has one: the first
        // is denied, the others use the skip panel.
        EXPECT_FALSE(Active(dark->btnSkipInRevivePanel()));
        EXPECT_EQ(Active(panel->btnRV()), c.offer) << c.panel << c.deny;
        EXPECT_EQ(Active(panel->btnContinue()), !c.offer) << c.panel << c.deny;
        if (c.offer) {
            Click(panel->btnRV());
            rewarded.Earn(1);
            rewarded.result.onClose.Dispatch();
            EXPECT_EQ(levelJournal, Strings{c.earned});
        } else {
            Click(panel->btnContinue());
            EXPECT_EQ(levelJournal, Strings{"restart"});
        }
    }
}

}  // namespace
