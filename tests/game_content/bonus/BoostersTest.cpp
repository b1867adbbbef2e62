/*
 * Checks how booster amounts are given, spent, earned and saved, both through the controller and
 * through the buttons and dialog a player would use. A test boots the game first, because the
 * controller comes from the running scene's container and the button templates are placed under
 * that scene's canvas. Controller, buttons and save record all show the same amount per booster
 * id, so a test changes it in one place and reads it back in another. Ending the game and booting
 * again inside a test plays a second start over the same save data.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "game_framework/ads/dravokit/DKFakeAdScreens.h"
#include "game_framework/controllers/scene/BoostersController.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/ui/ads/FakeRV.h"
#include "game_framework/ui/boosters/BoosterEarnButton.h"
#include "game_framework/ui/boosters/BoosterRunButton.h"
#include "game_framework/ui/boosters/EarnBoosterDialog.h"
#include "game_framework/ui/rvoffer/RVOfferPanel.h"
#include "tests/game_content/bonus/BonusGameFixture.h"
#include "tests/support/SceneSearch.h"

namespace {

using namespace OrvikCore::Game;

// A fake runner: it has no effect of its own, but notes the id of each config it is asked to run
// and reports the availability the test last set.
class Runner : public IBoosterRunner {
public:
    explicit Runner(std::string id) : _id(std::move(id)) {}
    const std::string& id() const override { return _id; }
    OrvikSignals::TheSignalBool& onActivityChange() override { return _onActivityChange; }
    bool IsAvailable() override { return available; }
    void Run(const BoosterDataConfig& config) override { runs.push_back(config.id); }

    // Changing this flag tells nobody. A test that wants a button to notice must also dispatch
    // onActivityChange.
    bool available = true;
    // Ids in the order they were run; an empty list proves that a refused run never reached the
    // runner.
    std::vector<std::string> runs;

private:
    std::string _id;
    OrvikSignals::TheSignalBool _onActivityChange;
};

class BoostersTest : public BonusTest::BonusGameFixture {
protected:
    // The offer panel of the open earn dialog, as its template holds it.
    static RVOfferPanel* OfferPanel(EarnBoosterDialog* dialog) {
        // The cast gives null if the template holds another kind of panel, so callers assert on
        // the result before using it.
        return dynamic_cast<RVOfferPanel*>(dialog->rvOfferPanel());
    }
    static float Scale(Eng::Button* button) { return button->transform()->localScale().x; }
    void BootWithBoosters(bool mobile = false, int speedStart = 2) {
        Boot(
            0,
            [&](GameCoreSettings& s) {
                // The settings are changed inside the callback handed to Boot, so each boot sets
                // them again and a second boot can use another start amount.
                s.boosters.enable.SetRuntimeValue(true);
                auto speed = Eng::Assets::Load<BoosterDataConfig>("bonustest/data/Boosters/Speed");
                // Written on the loaded config before it joins the list, so the test decides the
                // amount for speed, while shield keeps what its asset says.
                speed->startAmount = speedStart;
                // Just these two ids get a config; tests use "ghost", "rocket" and "unknown" as
                // ids without one.
                s.boosters.dataConfigs = {speed, Eng::Assets::Load<BoosterDataConfig>("bonustest/data/Boosters/Shield")};
            },
            mobile);
        ASSERT_TRUE(frames.Until(LevelReady));
    }
    // Needs boosters switched on, as the binding is absent otherwise. Call it again after a
    // reboot: a pointer from before game.reset() belongs to the ended game.
    static BoostersController* Controller() { return SceneContainer()->Resolve<BoostersController>(); }
    template <class T>
    T* Place(const char* key) {
        // The new object goes under the scene's canvas and is injected by hand, because an object
        // made here has not been through the scene's own injection. Runners must be set on the
        // controller before a run button is placed, or it finds none.
        Eng::SceneObject* made =
            Eng::Instantiate(Eng::Assets::LoadTemplate(key), TestSupport::FindInScenes("Canvas")->transform());
        SceneContainer()->InjectSceneObject(*made);
        return made->GetComponent<T>();
    }
    nlohmann::json SavedAmounts() {
        const nlohmann::json record = Saved("BoostersSaveData");
        // Indexing a const json by a key it lacks is undefined, so a missing record becomes a null
        // value before "value" is looked up.
        return record.is_null() ? nlohmann::json() : record["value"]["_boostersAmount"];
    }
};

TEST_F(BoostersTest, AFreshSaveGetsTheStartAmountsAndLaterStartsKeepWhatIsSaved) {
    Eng::LogCapture quiet;
    BootWithBoosters();
    EXPECT_EQ(Controller()->GetAmount("speed"), 2);
    EXPECT_EQ(Controller()->GetAmount("shield"), 0);
    // An id without a config reads as 0 instead of failing.
    EXPECT_EQ(Controller()->GetAmount("unknown"), 0);
    auto* earn = Place<BoosterEarnButton>("bonustest/ui/BoosterEarnButton");
    EXPECT_TRUE(earn->sceneObject()->activeSelf());
    EXPECT_EQ(earn->txtAmount()->text, "x2");

    Controller()->saveData->value()->SetAmount("speed", 7);
    game.reset();
    // Shield appears with 0 although the test never set it, so the record also holds boosters
    // whose amount was not touched.
    EXPECT_EQ(SavedAmounts(), (nlohmann::json{{"shield", 0}, {"speed", 7}}));
    // The start amount differs from the first boot's so that the results can be told apart: 7 is
    // the saved amount, 4 a start amount given again, 2 the old start amount.
    BootWithBoosters(false, /*speedStart*/ 4);
    EXPECT_EQ(Controller()->GetAmount("speed"), 7) << "a saved amount is never reset to the start amount";
}

// Run stops at the first check that fails, logs it, and spends nothing.
TEST_F(BoostersTest, ARunChecksRunnerConfigAvailabilityAndAmountInThatOrder) {
    Eng::LogCapture quiet;
    BootWithBoosters();
    // Ghost has a runner but no config, which isolates the config check. Rocket has neither, so
    // its error shows that the runner is looked up before the config.
    Runner speed("speed"), shield("shield"), ghost("ghost");
    BoostersController* controller = Controller();
    struct Case {
        const char* name;
        std::string id;
        bool available;
        int amount;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"no runner", "rocket", true, 1, "Has not such booster rocket"},
        {"no config", "ghost", true, 1, "Has not such booster data config ghost"},
        {"unavailable", "speed", false, 1, "Booster speed is not available."},
        {"none left", "shield", true, 0, "Not enough amount of booster shield"},
    };
    controller->boosterRunners = {&speed, &shield, &ghost};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three runners get the same answer, so nothing left over from the case before decides
        // this one.
        speed.available = shield.available = ghost.available = c.available;
        // Set even for ids without a config: with an amount of 1, rocket and ghost cannot be
        // failing for lack of stock, and an amount wrongly spent would show.
        controller->saveData->value()->SetAmount(c.id, c.amount);
        Eng::LogCapture log;
        controller->Run(c.id);
        // The whole list is compared, so a run that went on to a second failing check and logged
        // again would fail here too.
        EXPECT_EQ(log.Messages(Eng::LogType::Error), std::vector<std::string>{c.error});
        EXPECT_EQ(controller->GetAmount(c.id), c.amount);
    }
    EXPECT_TRUE(speed.runs.empty() && shield.runs.empty() && ghost.runs.empty());

    // The last one: spent, applied once, announced, and the buttons follow.
    speed.available = true;
    // With exactly one left, the first click brings the amount to 0 and the second has to be
    // refused.
    controller->saveData->value()->SetAmount("speed", 1);
    auto* run = Place<BoosterRunButton>("bonustest/ui/BoosterRunButton");
    // The button has picked the speed runner out of the three on the controller.
    EXPECT_EQ(run->runner(), &speed);
    EXPECT_TRUE(run->button()->interactable());
    std::vector<std::string> announced;
    controller->hub->Get<OCSgnl::BoosterSignals::Run>()->On([&](const std::string& id) { announced.push_back(id); });
    Eng::LogCapture log;
    run->button()->onClick.Invoke();
    EXPECT_EQ(controller->GetAmount("speed"), 0);
    EXPECT_EQ(speed.runs, std::vector<std::string>{"speed"});
    EXPECT_EQ(announced, std::vector<std::string>{"speed"});
    EXPECT_EQ(run->txtAmount()->text, "x0");
    EXPECT_FALSE(run->button()->interactable()) << "none left";
    // Invoking onClick directly gets past the disabled state of the button, so this reaches the
    // controller's own amount check, which must refuse by itself.
    run->button()->onClick.Invoke();
    EXPECT_EQ(log.Messages(Eng::LogType::Error), std::vector<std::string>{"Not enough amount of booster speed"});
    EXPECT_EQ(speed.runs.size(), 1u);
    EXPECT_EQ(Saved("BoostersSaveData")["value"]["_boostersAmount"]["speed"], 0) << "saved at once";

    // The runner's availability re-validates the button.
    controller->saveData->value()->SetAmount("speed", 3);
    // Three are in stock by now, so only the runner's availability can disable the button.
    speed.available = false;
    // Flag and dispatched value agree on purpose; the test does not settle which of the two the
    // button reads.
    speed.onActivityChange().Dispatch(false);
    EXPECT_FALSE(run->button()->interactable());
    speed.available = true;
    speed.onActivityChange().Dispatch(true);
    EXPECT_TRUE(run->button()->interactable());
    EXPECT_EQ(run->txtAmount()->text, "x3");
}

TEST_F(BoostersTest, WithoutARunnerTheRunButtonStaysDisabledAndARunLogs) {
    Eng::LogCapture log;
    BootWithBoosters();
    auto* run = Place<BoosterRunButton>("bonustest/ui/BoosterRunButton");
    EXPECT_EQ(run->runner(), nullptr);
    EXPECT_EQ(run->txtAmount()->text, "x2");
    EXPECT_FALSE(run->button()->interactable());
    // No run has been asked for yet, so this one error comes from setting up the button without a
    // runner.
    EXPECT_EQ(log.Messages(Eng::LogType::Error), std::vector<std::string>{"Has not such booster speed"});
    Controller()->Run("speed");
    EXPECT_EQ(Controller()->GetAmount("speed"), 2);
}

TEST_F(BoostersTest, WithBoostersOffTheButtonsHideThemselves) {
    Eng::LogCapture quiet;
    // No settings callback is passed, so boosters stay off and the controller is not bound. The
    // buttons must then cope with a missing controller.
    Boot(0);
    ASSERT_TRUE(frames.Until(LevelReady));
    EXPECT_EQ(SceneContainer()->TryResolve<BoostersController>(), nullptr);
    EXPECT_FALSE(Place<BoosterEarnButton>("bonustest/ui/BoosterEarnButton")->sceneObject()->activeSelf());
    EXPECT_FALSE(Place<BoosterRunButton>("bonustest/ui/BoosterRunButton")->sceneObject()->activeSelf());
}

TEST_F(BoostersTest, AnEarnedVideoGrantsTheEarnAmountUpdatesTheButtonsAndClosesTheDialog) {
    Eng::LogCapture quiet;
    // The video runner exists only on a mobile build, so the earning path needs one.
    BootWithBoosters(/*mobile*/ true);
    auto* earn = Place<BoosterEarnButton>("bonustest/ui/BoosterEarnButton");
    auto* run = Place<BoosterRunButton>("bonustest/ui/BoosterRunButton");
    std::vector<std::string> earned;
    Controller()->hub->Get<OCSgnl::BoosterSignals::Earn>()->On([&](const std::string& id) { earned.push_back(id); });

    earn->button()->onClick.Invoke();
    // The dialog opens some frames after the click, hence the wait before it is looked up.
    ASSERT_TRUE(frames.Until([] { return !TestSupport::AllInScenes<EarnBoosterDialog>().empty(); }));
    std::vector<EarnBoosterDialog*> dialogs = TestSupport::AllInScenes<EarnBoosterDialog>();
    ASSERT_EQ(dialogs.size(), 1u);
    EarnBoosterDialog* dialog = dialogs[0];
    EXPECT_EQ(dialog->txtCaption()->text, "Speed");
    EXPECT_EQ(dialog->txtDescription()->text, "Run twice as fast for a while");
    // This is the amount a video earns, not the amount owned, which is still 2.
    EXPECT_EQ(dialog->txtAmount()->text, "x3");
    EXPECT_EQ(dialog->imgIcon()->sprite, "ui/sprites/Coin");
    RVOfferPanel* panel = OfferPanel(dialog);
    ASSERT_NE(panel, nullptr) << "the template's offer panel";
    // Read before more frames run, since the pop-in would already have raised the scale.
    EXPECT_FLOAT_EQ(Scale(panel->btnRV()), 0.0f) << "the buttons hide before they pop in";
    EXPECT_FLOAT_EQ(Scale(panel->btnNoThanks()), 0.0f);
    frames.Seconds(1.2);
    EXPECT_TRUE(panel->btnRV()->sceneObject()->activeSelf());
    // The pulse moves the scale above 1, so only a lower bound holds here, whereas the other
    // button rests at exactly 1.
    EXPECT_GE(Scale(panel->btnRV()), 1.0f) << "popped in, pulsing";
    EXPECT_FLOAT_EQ(panel->delayForNoThanksButtonAppear(), 0.0f);
    EXPECT_FLOAT_EQ(Scale(panel->btnNoThanks()), 1.0f) << "no thanks comes at once, not after the offers' delay";

    // A video has to be ready before the tap, or there is nothing to show.
    ASSERT_TRUE(frames.Until([&] { return Controller()->rvRunner->IsAvailable(); }));
    // Closed early: nothing granted, the video button usable again, the dialog stays.
    panel->btnRV()->onClick.Invoke();
    EXPECT_FALSE(panel->btnRV()->interactable()) << "a second tap cannot start a second video";
    ASSERT_TRUE(WatchVideo(false));
    EXPECT_TRUE(panel->btnRV()->interactable());
    EXPECT_EQ(TestSupport::AllInScenes<EarnBoosterDialog>().size(), 1u) << "the dialog stays";
    EXPECT_EQ(Controller()->GetAmount("speed"), 2);
    EXPECT_TRUE(earned.empty());

    // Watched to the end: 2 + 3.
    frames.Seconds(0.5);
    ASSERT_TRUE(frames.Until([&] { return Controller()->rvRunner->IsAvailable(); }));
    panel->btnRV()->onClick.Invoke();
    ASSERT_TRUE(WatchVideo(true));
    EXPECT_EQ(Controller()->GetAmount("speed"), 5);
    EXPECT_EQ(earned, std::vector<std::string>{"speed"});
    // Neither button was touched after the grant; both follow the changed amount by themselves.
    EXPECT_EQ(earn->txtAmount()->text, "x5");
    EXPECT_EQ(run->txtAmount()->text, "x5");
    EXPECT_TRUE(earn->earnFx()->sceneObject()->activeSelf());
    EXPECT_TRUE(earn->earnFx()->isPlaying());
    frames.Seconds(1.0);
    EXPECT_TRUE(TestSupport::AllInScenes<EarnBoosterDialog>().empty()) << "hidden and gone";

    // The earned amount is in the save file, and comes back at the next start.
    EXPECT_EQ(SavedAmounts()["speed"], 5);
    game.reset();
    // This boot's start amount is 2 again, so 5 can only come from the save.
    BootWithBoosters();
    EXPECT_EQ(Controller()->GetAmount("speed"), 5);
}

TEST_F(BoostersTest, NoThanksClosesWithoutAChangeAndAnUnknownBoosterOpensNothing) {
    Eng::LogCapture quiet;
    BootWithBoosters();
    Controller()->Earn("speed");
    ASSERT_TRUE(frames.Until([] { return !TestSupport::AllInScenes<EarnBoosterDialog>().empty(); }));
    ASSERT_EQ(TestSupport::AllInScenes<EarnBoosterDialog>().size(), 1u);
    RVOfferPanel* panel = OfferPanel(TestSupport::AllInScenes<EarnBoosterDialog>()[0]);
    ASSERT_NE(panel, nullptr);
    frames.Seconds(1.2);
    panel->btnRV()->onClick.Invoke();  // no video runner on a desktop build: nothing happens
    frames.Seconds(0.2);
    EXPECT_EQ(TestSupport::AllInScenes<EarnBoosterDialog>().size(), 1u);
    panel->btnNoThanks()->onClick.Invoke();
    frames.Seconds(1.0);
    EXPECT_TRUE(TestSupport::AllInScenes<EarnBoosterDialog>().empty());
    EXPECT_EQ(Controller()->GetAmount("speed"), 2);

    Eng::LogCapture log;
    Controller()->Earn("rocket");
    // A dialog takes some frames to open, so the test gives it time before concluding that none
    // came.
    frames.Seconds(0.5);
    EXPECT_EQ(log.Messages(Eng::LogType::Error), std::vector<std::string>{"Has not such booster data config rocket"});
    EXPECT_TRUE(TestSupport::AllInScenes<EarnBoosterDialog>().empty());
}

}  // namespace
