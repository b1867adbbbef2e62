/*
 * Follows two animations over time and compares them with values worked out from their easing
 * curves. The glass window is made by the window factory from a JSON template; its signals, its
 * sound and its content step all write into one journal, so the order of the whole show can be
 * read from a single list. The wobble animation is tested on a bare object with a canvas group,
 * without windows or a container. In both parts a sample gives a moment since the start, and the
 * test steps just the time missing since the sample before.
 */
#include "game_framework/ui/windows/GlassUIWindow.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/time/Time.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/ui/animations/ConsistentScaleAppearanceAnimation.h"
#include "game_framework/ui/animations/WobbleAnimation.h"
#include "tests/game_framework/ui/UITestSupport.h"

namespace UITest {

// Writes its sound and its content's start into the journal.
class TestGlassWindow : public OrvikCore::Game::GlassUIWindow {
public:
    // Must be set before the window is shown, since both overrides use it without a null check.
    // The fixture does so right after creation.
    std::vector<std::string>* journal = nullptr;

protected:
    void PlayShowSFX() override { journal->push_back("sound"); }
    // Adds nothing to the sequence, so the content takes no time of its own and the show can
    // complete right after it.
    void ShowContent(Eng::Sequence&) override { journal->push_back("content"); }
};

}  // namespace UITest

// Lets the JSON template below create the component by its type name, so it has to be registered
// before the template is loaded.
ENG_REGISTER_TYPE(UITest::TestGlassWindow);

namespace {

using namespace OrvikCore::Game;
using UITest::TestGlassWindow;

// A glass window with three staged items: A, then B after a 0.3 s pause, and C, which code may
// leave out.
class GlassUIWindowTest : public UITest::WindowsFixture {
protected:
    // A has no item component and so no settings of its own, while B and C carry one. The reverse
    // flag is switched on so that the hide test can check what the items do with it set.
    GlassUIWindowTest() {
        Write("ui/Glass", R"({"objects": [{"name": "Glass", "components": [
            {"type": "CanvasGroup"},
            {"type": "ConsistentScaleAppearanceAnimation", "fields": {"items": [
              {"ref": "Glass/A"}, {"ref": "Glass/B"}, {"ref": "Glass/C"}]}},
            {"type": "TestGlassWindow", "fields": {"_group": {"ref": "Glass"},
              "_consistentScaleAppearanceAnimation": {"ref": "Glass"}, "_doReverseAtHide": true}}],
            "children": [{"name": "A"},
                         {"name": "B", "components": [{"type": "ConsistentScaleAppearanceAnimationItem",
                                                       "fields": {"delayBeforeAppear": 0.3}}]},
                         {"name": "C", "components": [{"type": "ConsistentScaleAppearanceAnimationItem"}]}]}]})");
        auto* blueprint = Eng::Assets::LoadTemplate("ui/Glass")->GetComponent<TestGlassWindow>();
        window = factory->Create(blueprint);
        window->journal = &journal;
        using Signals = OCSgnl::IUIWindowSignals;
        hub.Get<Signals::ShowStart>()->On([this](IUIWindow*) { journal.push_back("show start"); });
        hub.Get<Signals::ShowComplete>()->On([this](IUIWindow*) { journal.push_back("show complete"); });
        hub.Get<Signals::HideStart>()->On([this](IUIWindow*) { journal.push_back("hide start"); });
        hub.Get<Signals::HideComplete>()->On([this](IUIWindow*) { journal.push_back("hide complete"); });
    }
    float Scale(int child) const { return window->transform()->GetChild(child)->localScale().x; }
    float Alpha() const { return window->GetComponent<Eng::CanvasGroup>()->alpha; }

    TestGlassWindow* window = nullptr;
    std::vector<std::string> journal;
    // Steps of 5 ms land on the sample times: 0.575 s is 115 frames and 1.025 s is 205.
    TestSupport::FrameDriver fine{0.005};
};

TEST_F(GlassUIWindowTest, ShownOnceItFadesInThenItsItemsAppearInTurnThenItsContentStarts) {
    // Set before Show, so that the condition is there when the items get their turn.
    window->transform()->GetChild(2)->GetComponent<ConsistentScaleAppearanceAnimationItem>()->doNotAppearIf = [] {
        return true;
    };
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    // The items are already at zero scale before the first Show, so none can flash up during the
    // fade.
    EXPECT_EQ(Scale(0), 0.0f);
    window->Show();
    window->Show();  // the guard: no second start, no second animation
    EXPECT_TRUE(window->shown);
    EXPECT_EQ(journal, std::vector<std::string>{"show start"});

    struct Sample {
        double at;
        float alpha, a, b;
        std::vector<std::string> journal;
    };
    // Fade 0.5 s; A scales up over 0.15 s (OutQuad); B waits 0.3 s, then scales up; C stays out.
    const std::vector<Sample> samples = {
        {0.25, 0.75f, 0.0f, 0.0f, {"show start"}},
        {0.575, 1.0f, 0.75f, 0.0f, {"show start", "sound"}},
        {0.9, 1.0f, 1.0f, 0.0f, {"show start", "sound"}},
        {1.025, 1.0f, 1.0f, 0.75f, {"show start", "sound"}},
        {1.2, 1.0f, 1.0f, 1.0f, {"show start", "sound", "content", "show complete"}},
    };
    double t = 0.0;
    for (const Sample& s : samples) {
        // The samples hold times since Show, so only the difference is stepped: from 0.25 to 0.575
        // that is 0.325 s.
        fine.Seconds(s.at - t);
        t = s.at;
        // A runs from 0.5 to 0.65 s, so 0.575 is its half: 1 - 0.5 * 0.5 = 0.75. B waits until
        // 0.95 and is halfway at 1.025. At 0.9 it is still waiting, which tells the pause from a
        // slow start.
        EXPECT_NEAR(Alpha(), s.alpha, 1e-3) << s.at;
        EXPECT_NEAR(Scale(0), s.a, 1e-3) << s.at;
        EXPECT_NEAR(Scale(1), s.b, 1e-3) << s.at;
        EXPECT_EQ(Scale(2), 0.0f) << s.at;
        EXPECT_EQ(journal, s.journal) << s.at;
    }
}

TEST_F(GlassUIWindowTest, HiddenOnceItFadesOutOnScreenAndGoes) {
    // Hiding a window that isn't shown must leave no signal behind; the Show that follows still
    // works as usual.
    window->Hide();
    EXPECT_TRUE(journal.empty()) << "not shown: nothing to hide";
    window->Show();
    // Past the 1.2 s by which the show is complete, so the hide starts from full alpha and full
    // scale.
    frames.Seconds(1.5);
    journal.clear();
    Eng::Ref<TestGlassWindow> alive(window);
    window->Hide();
    // The second call finds the window already hiding and must not announce it again.
    window->Hide();
    EXPECT_EQ(journal, std::vector<std::string>{"hide start"});
    fine.Seconds(0.25);
    EXPECT_TRUE(window->sceneObject()->activeSelf());
    EXPECT_NEAR(Alpha(), 0.25f, 1e-3);
    EXPECT_FLOAT_EQ(Scale(0), 1.0f) << "there is no reversed appearance";
    // 0.55 s in all, just over the 0.5 s fade. After it the window is destroyed, and so only the
    // journal and the reference are looked at.
    frames.Seconds(0.3);
    EXPECT_EQ(journal, (std::vector<std::string>{"hide start", "hide complete"}));
    EXPECT_FALSE(alive);
}

// The group is added ahead of the animation, which fades through it, and both sit on the same
// object.
class WobbleAnimationTest : public ::testing::Test {
protected:
    WobbleAnimationTest() {
        Eng::SceneObject* o = Eng::SceneObject::Create("Hint");
        group = o->AddComponent<Eng::CanvasGroup>();
        wobble = o->AddComponent<WobbleAnimation>();
    }
    Eng::Engine engine;
    TestSupport::FrameDriver frames{0.01};
    Eng::CanvasGroup* group = nullptr;
    WobbleAnimation* wobble = nullptr;
};

TEST_F(WobbleAnimationTest, PulsesBackAndForthInRealTimeFromItsFirstFrameAndFadesOutWhenStopped) {
    // With game time stopped, a tween on scaled time would stay at its start, so any movement
    // below proves that real time is used.
    Eng::Time::SetTimeScale(0.0f);
    frames(1);  // its first frame: transparent, then playing, and the tweens take that frame's step
    EXPECT_TRUE(wobble->playing);
    struct Sample {
        double at;
        float alpha, scale;
    };
    // 0.4 s to 0.9 (OutQuad) and 0.4 s back, looping; the fade in takes the first 0.4 s.
    double t = frames.dt();
    // At 0.1 s a quarter of the leg has passed: 1 - 0.75 * 0.75 = 0.4375, which is the alpha and,
    // times 0.1, the shrink: 1 - 0.04375 = 0.95625. The way back runs the same curve in reverse,
    // so 0.6 s mirrors 0.2 s at 0.925. At 1.0 s the second round is 0.2 s old.
    for (const Sample& s : {Sample{0.1, 0.4375f, 0.95625f}, Sample{0.2, 0.75f, 0.925f}, Sample{0.4, 1.0f, 0.9f},
                            Sample{0.6, 1.0f, 0.925f}, Sample{0.8, 1.0f, 1.0f}, Sample{1.0, 1.0f, 0.925f}}) {
        frames.Seconds(s.at - t);
        t = s.at;
        EXPECT_NEAR(group->alpha, s.alpha, 2e-3) << s.at;
        EXPECT_NEAR(wobble->transform()->localScale().x, s.scale, 2e-3) << s.at;
    }
    wobble->Play();  // already playing: the pulse goes on where it is
    // This makes 1.2 s, or 0.4 s into the second round, where the scale is 0.9. A pulse started
    // anew from full size would be at 0.925.
    frames.Seconds(0.2);
    EXPECT_NEAR(wobble->transform()->localScale().x, 0.9f, 2e-3);

    wobble->Stop();
    wobble->Stop();
    frames.Seconds(0.2);
    EXPECT_NEAR(group->alpha, 0.25f, 2e-3);
    EXPECT_NEAR(wobble->transform()->localScale().x, 0.9f, 2e-3) << "the pulse stops where it is";
    // 0.41 s after the stop, just past the 0.4 s fade-out, at whose end the object is switched
    // off.
    frames.Seconds(0.21);
    EXPECT_FALSE(wobble->sceneObject()->activeSelf());
}

TEST_F(WobbleAnimationTest, PlayDuringTheStopsFadeOutKeepsItOnScreen) {
    frames.Seconds(0.5);
    wobble->Stop();
    frames.Seconds(0.2);
    // Halfway through the fade-out. Its switching off at the end has to be cancelled as well, or
    // the object would vanish about 0.2 s from here; the 0.5 s that follow cover that moment.
    wobble->Play();
    frames.Seconds(0.5);
    EXPECT_TRUE(wobble->sceneObject()->activeSelf());
    EXPECT_NEAR(group->alpha, 1.0f, 1e-3);
}

}  // namespace
