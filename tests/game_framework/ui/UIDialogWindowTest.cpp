/*
 * Checks how a dialog window animates, delays, closes and releases its pause, by opening template
 * dialogs and advancing time in measured steps. Signals land in the fixture's journal, and the
 * tests sample backdrop alpha, panel scale and panel alpha at chosen moments against the easing
 * curves. Hiding destroys a dialog, so a test that looks at one afterwards holds an Eng::Ref to it
 * and asks the reference instead of the raw pointer.
 */
#include "game_framework/ui/windows/UIDialogWindow.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game_framework/signals/OCSgnl.h"
#include "tests/game_framework/ui/DialogTestSupport.h"

// Lets the templates name this test type as a component; it has to be registered before a template
// that uses it is instantiated.
ENG_REGISTER_TYPE(UITest::TestDialog);

namespace {

using namespace OrvikCore::Game;
using UITest::TestDialog;

class UIDialogWindowTest : public UITest::DialogsFixture {};

TEST_F(UIDialogWindowTest, ThePanelPopsUpWhileTheBackdropFadesInThenShrinksAndFadesAsItHides) {
    TestDialog* dialog = Open("TestDialog");
    Eng::Image* overlay = Overlay(dialog);
    Eng::Transform* panel = Panel(dialog)->transform();
    EXPECT_FLOAT_EQ(overlay->color.a, 0.0f) << "the authored backdrop alpha waits for the show";
    EXPECT_EQ(panel->localScale().x, 0.0f);

    // The expected state at one moment of an animation. Times count from the start of the
    // animation, not from the previous sample.
    struct Sample {
        double at;  // seconds since Show or Hide
        float overlayAlpha, scale, panelAlpha;
    };
    dialog->Show();
    EXPECT_FALSE(dialog->sceneObject()->activeSelf()) << "active from the sequence's first step";
    // Worked at 0.25 s: the fade is 0.625 through, so OutQuad gives 1 - 0.375 * 0.375 = 0.8594,
    // and times 0.6 that is 0.5156. The pop is halfway through its 0.5 s, where OutBack stands at
    // 1.0877.
    double t = 0.0;
    // OutQuad fade to the authored 0.6 over 0.4 s, OutBack pop to 1 over 0.5 s (past 1 midway).
    for (const Sample& s :
         {Sample{0.1, 0.2625f, 0.7058f, 1.0f}, Sample{0.25, 0.5156f, 1.0877f, 1.0f}, Sample{0.4, 0.6f, 1.0465f, 1.0f}}) {
        // Advances by the difference from the last sample, here 0.1, 0.15 and 0.15 s, because the
        // sample times are absolute.
        frames.Seconds(s.at - t);
        t = s.at;
        EXPECT_TRUE(dialog->sceneObject()->activeSelf());
        EXPECT_NEAR(overlay->color.a, s.overlayAlpha, 1e-3) << s.at;
        EXPECT_NEAR(panel->localScale().x, s.scale, 1e-3) << s.at;
    }
    // At 0.4 s the backdrop has finished but the pop-up still has 0.1 s to go, so neither the
    // content nor the completion has been announced.
    EXPECT_EQ(journal, std::vector<std::string>{"show start"});
    frames.Seconds(0.1);
    EXPECT_FLOAT_EQ(panel->localScale().x, 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"show start", "content", "show complete"}))
        << "the content's appearance follows the pop-up";

    journal.clear();
    // The reference turns false when the dialog is destroyed; the raw pointer must not be used
    // after that.
    Eng::Ref<TestDialog> alive(dialog);
    dialog->Hide();
    // Worked at 0.1 s: the backdrop is halfway, so a quarter of 0.6 is left, 0.15. The panel's
    // fade is 0.4 through, so InQuad leaves 1 - 0.4 * 0.4 = 0.84.
    t = 0.0;
    // OutQuad backdrop fade over 0.2 s, InBack shrink over 0.35 s (it swells first), InQuad fade over 0.25 s.
    for (const Sample& s :
         {Sample{0.1, 0.15f, 1.0759f, 0.84f}, Sample{0.2, 0.0f, 1.0515f, 0.36f}, Sample{0.3, 0.0f, 0.5489f, 0.0f}}) {
        frames.Seconds(s.at - t);
        t = s.at;
        EXPECT_NEAR(overlay->color.a, s.overlayAlpha, 1e-3) << s.at;
        EXPECT_NEAR(panel->localScale().x, s.scale, 1e-3) << s.at;
        EXPECT_NEAR(Panel(dialog)->alpha, s.panelAlpha, 1e-3) << s.at;
    }
    EXPECT_EQ(journal, std::vector<std::string>{"hide start"});
    // Brings the total to 0.4 s, past the 0.35 s shrink, which is the longest of the three tracks
    // and so decides when the hide completes.
    frames.Seconds(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"hide start", "hide complete"}));
    EXPECT_FALSE(alive) << "destroyed once hidden";
}

TEST_F(UIDialogWindowTest, OnlyADialogThatIgnoresTheTimeScaleAnimatesWhileTheGameIsPaused) {
    TestDialog* realTime = Open("RealTimeDialog");
    TestDialog* gameTime = Open("TestDialog");
    ASSERT_TRUE(realTime->ignoreTimeScale());
    Eng::Ref<TestDialog> realAlive(realTime), gameAlive(gameTime);
    // Set before both shows, so neither dialog gets a single step of running game time first.
    Eng::Time::SetTimeScale(0.0f);
    realTime->Show();
    gameTime->Show();
    frames.Seconds(0.6);
    EXPECT_FLOAT_EQ(Panel(realTime)->transform()->localScale().x, 1.0f);
    EXPECT_NEAR(Panel(gameTime)->transform()->localScale().x, 0.0f, 1e-6) << "it waits at its start";

    realTime->Hide();
    // Outlasts the 0.35 s shrink, counted in real time since game time stands still.
    frames.Seconds(0.4);
    EXPECT_FALSE(realAlive) << "its hide runs to the end and destroys it";
    EXPECT_TRUE(gameAlive);

    // The waiting show was not lost: with time running again it plays through without a second
    // call to Show.
    Eng::Time::SetTimeScale(1.0f);
    frames.Seconds(0.6);
    EXPECT_FLOAT_EQ(Panel(gameTime)->transform()->localScale().x, 1.0f);
}

TEST_F(UIDialogWindowTest, ADelayedShowAnnouncesAtOnceAndAppearsAfterTheDelay) {
    TestDialog* dialog = Open("TestDialog");
    dialog->Show(2.0f);
    EXPECT_EQ(journal, std::vector<std::string>{"show start"});
    // The two waits sit on either side of the 2 s delay: 1.9 s is still inactive, 2.1 s is active.
    frames.Seconds(1.9);
    EXPECT_FALSE(dialog->sceneObject()->activeSelf());
    frames.Seconds(0.2);
    EXPECT_TRUE(dialog->sceneObject()->activeSelf());
}

TEST_F(UIDialogWindowTest, ACloseClickIsAnnouncedAndHidesTheDialogOnlyWhenItsTemplateSaysSo) {
    struct Case {
        const char* blueprint;
        std::vector<std::string> journal;
        bool staysAlive;
    };
    // In the first case "hide start" comes before "close click": the dialog's own subscription
    // runs first and starts the hide within the same click. The second template ignores the click,
    // so the announcement stands alone.
    for (const Case& c : {Case{"TestDialog", {"hide start", "close click", "hide complete"}, false},
                          Case{"StayingDialog", {"close click"}, true}}) {
        SCOPED_TRACE(c.blueprint);
        TestDialog* dialog = Open(c.blueprint);
        // After the dialog's own hiding subscription.
        dialog->onCloseClick.On([this] { journal.push_back("close click"); });
        // The 0.6 s that follow let the pop-up finish, and the journal is then cleared so that it
        // holds nothing but what the click causes.
        dialog->Show();
        frames.Seconds(0.6);
        journal.clear();
        Eng::Ref<TestDialog> alive(dialog);
        Tap(CloseButtonCentre());
        frames.Seconds(0.5);
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(static_cast<bool>(alive), c.staysAlive);
        EXPECT_EQ(clicks.plays, 1) << "the click sound";
        // The dialog that stays has to be removed by hand, or it would still be on the canvas when
        // a later dialog is opened. The frame after it lets the destruction happen before the
        // journal and the click count are reset.
        if (alive) Eng::Object::Destroy(dialog->sceneObject());
        frames(1);
        journal.clear();
        clicks.plays = 0;
    }
}

// However a dialog that pauses the game ends, the pause goes with it; while it holds, the
// dialog's real-time animations run.
TEST_F(UIDialogWindowTest, APausingDialogReleasesThePauseOnEveryPathThatEndsIt) {
    // One way for a dialog to end. Both arguments are passed to each ending, though each uses just
    // the one it needs.
    struct Case {
        const char* name;
        std::function<void(TestDialog*, Eng::Scene*)> end;
    };
    const std::vector<Case> cases = {
        {"hidden", [](TestDialog* d, Eng::Scene*) { d->Hide(); }},
        {"destroyed", [](TestDialog* d, Eng::Scene*) { Eng::Object::Destroy(d->sceneObject()); }},
        {"its scene unloaded",
         [this](TestDialog*, Eng::Scene* s) {
             // Another scene is made active first, so that the scene being unloaded is not the
             // active one.
             engine.SetActiveScene(engine.GetSceneAt(0));
             engine.UnloadScene(s);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own scene, made active before the canvas is created, so that the
        // dialog belongs to a scene that can be unloaded.
        Eng::Scene* scene = engine.CreateScene(c.name);
        engine.SetActiveScene(scene);
        Eng::Transform* parent = UITest::CreateCanvas("Canvas")->transform();
        TestDialog* dialog = nullptr;
        factory->Create<TestDialog>(
            "RealTimeDialog", parent, [&](TestDialog* d) { (dialog = d)->Show(); }, true);
        // Creation spans several frames, so the loop runs until the callback has delivered the
        // dialog; its Show has already been called by then.
        ASSERT_TRUE(frames.Until([&] { return dialog != nullptr; }));
        EXPECT_TRUE(pause.paused());
        frames.Seconds(0.6);
        EXPECT_FLOAT_EQ(Eng::Time::timeScale(), 0.0f);
        EXPECT_FLOAT_EQ(Panel(dialog)->transform()->localScale().x, 1.0f) << "it animated while paused";

        c.end(dialog, scene);
        frames(1);
        EXPECT_FALSE(pause.paused());
        // The pause is released first and the time scale checked later, since it is given 1.1 s to
        // be back at 1.
        frames.Seconds(1.1);
        EXPECT_FLOAT_EQ(Eng::Time::timeScale(), 1.0f);
        // The unloading case has already removed its scene. The pointer is compared with the last
        // scene and not followed, so the clean-up is skipped there.
        if (engine.GetSceneAt(engine.sceneCount() - 1) == scene) {
            engine.SetActiveScene(engine.GetSceneAt(0));
            engine.UnloadScene(scene);
        }
        frames(1);
    }
}

}  // namespace
