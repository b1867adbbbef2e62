/*
 * Drives a button view frame by frame and checks its scale, its active state and the passing on of
 * clicks. Make writes a template with the requested start flag, instantiates it and injects the
 * view. Show activates the object at once and scales it up, while Hide shrinks it and deactivates
 * it only when the tween has ended. Frames of 0.01 s let the tests look at the middle of a tween.
 */
#include "game_framework/views/ui/SingleButtonView.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "signals_toolkit/signals/SignalHub.h"
#include "tests/engine/data/DataTestSupport.h"
#include "tests/support/FrameDriver.h"

namespace {

using OrvikCore::Game::SingleButtonView;

class SingleButtonViewTest : public DataTest::AssetsFixture {
protected:
    SingleButtonViewTest() { container.Bind<OrvikSignals::SignalHub>().FromInstance(&hub); }
    // A view with its button on the same object, at an authored scale of 0.8, injected as a
    // scene's objects are.
    SingleButtonView* Make(bool activeAtStart) {
        Write("ui/Button", std::string(R"({"objects": [{"name": "Button", "transform": {"scale": [0.8, 0.8, 0.8]},
            "components": [{"type": "Button"}, {"type": "SingleButtonView", "fields": {"_btn": {"ref": "Button"},
            "_activeAtStart": )") +
                               (activeAtStart ? "true" : "false") + "}}]}]}");
        // A test may call Make twice with different flags; dropping the loaded template makes the
        // second call read the newly written data.
        Eng::Assets::Unload("ui/Button");
        auto* view = Eng::Instantiate(Eng::Assets::LoadTemplate("ui/Button"))->GetComponent<SingleButtonView>();
        container.Inject(*view);
        return view;
    }
    static float Scale(SingleButtonView* v) { return v->transform()->localScale().x; }

    Eng::Engine engine;
    TestSupport::FrameDriver frames{0.01};
    OrvikSignals::SignalHub hub{"Scene"};
    Eng::Di::Container container;
};

TEST_F(SingleButtonViewTest, StartsHiddenUnlessActiveAtStartAndPassesItsClicksOn) {
    SingleButtonView* hidden = Make(false);
    EXPECT_FALSE(hidden->sceneObject()->activeSelf());
    EXPECT_EQ(Scale(hidden), 0.0f);
    SingleButtonView* shown = Make(true);
    EXPECT_TRUE(shown->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(Scale(shown), 0.8f) << "its authored scale";

    int clicks = 0;
    shown->onClick.On([&] { ++clicks; });
    shown->GetComponent<Eng::Button>()->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    shown->interactable(false);
    EXPECT_FALSE(shown->GetComponent<Eng::Button>()->interactable());
}

TEST_F(SingleButtonViewTest, PopsInWithAnOvershootAndAHideMidwayShrinksItAwayFromWhereItIs) {
    SingleButtonView* view = Make(false);
    view->Show();
    EXPECT_TRUE(view->sceneObject()->activeSelf());
    frames.Seconds(0.25);
    // OutBack at half time is 1 - 2.70158 × 0.125 + 1.70158 × 0.25 = 1.0877, so the pop-up heads
    // for scale 1, not for the authored 0.8.
    EXPECT_NEAR(Scale(view), 1.0877f, 1e-3) << "OutBack over 0.5 s, past 1 midway";
    view->Hide();
    frames.Seconds(0.25);
    // InBack over 0.5 s from 1.0877: it swells a little first, then shrinks.
    EXPECT_NEAR(Scale(view), 1.0877f * (1.0f - (2.70158f * 0.125f - 1.70158f * 0.25f)), 1e-3);
    EXPECT_TRUE(view->sceneObject()->activeSelf());
    // With the 0.25 s before, this makes 0.51 s, just past the end of the hide.
    frames.Seconds(0.26);
    EXPECT_EQ(Scale(view), 0.0f);
    EXPECT_FALSE(view->sceneObject()->activeSelf());
    frames.Seconds(0.5);
    EXPECT_EQ(Scale(view), 0.0f) << "the stopped pop-up does not come back";
}

}  // namespace
