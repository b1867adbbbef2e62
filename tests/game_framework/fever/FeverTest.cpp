/*
 * Checks the fever meter's rules and, separately, the view that displays it. The controller
 * receives a signal hub and a recording view by injection, then is driven by gains, level signals
 * and quarter-second frames. Gains fill the meter until the fever starts, cooling empties it and
 * returns it to gaining, and a won or finished level stops everything. The view case uses real UI
 * objects and no controller.
 */
#include "game_framework/fever/FeverController.h"
#include "game_framework/fever/FeverState.h"
#include "game_framework/fever/FeverView.h"
#include "game_framework/fever/IFeverView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game_framework/signals/OCSgnl.h"

using namespace OrvikCore::Game;

namespace {

struct Recorder : IFeverView {
    std::vector<float> amounts;
    std::vector<FeverState> states;
    void SetAmount(float value, float min, float max) override {
        // The range is checked on each call, so every case that moves the meter also proves that
        // the limits passed on are 0 and 1.
        EXPECT_EQ(min, 0);
        EXPECT_EQ(max, 1);
        amounts.push_back(value);
    }
    void SetState(FeverState state) override { states.push_back(state); }
};

class FeverTest : public ::testing::Test {
protected:
    FeverTest() {
        container.Bind<OrvikSignals::SignalHub>().FromInstance(hub.get());
        container.Bind<IFeverView>().FromInstance(&view);
        // Both bindings must exist before this. The injection already reports the first amount and
        // state to the view, as the first case shows.
        container.Inject(fever);
    }
    // Frames of a quarter second, each followed by the kernel's tick.
    void Seconds(float s) {
        // One second is four rounds. The engine's frame comes before the tick, so the tick sees
        // the new frame's time.
        for (float t = 0; t < s - 1e-4f; t += 0.25f) {
            engine.Step(0.25);
            fever.Tick();
        }
    }
    void Gains(int n) {
        for (int i = 0; i < n; ++i) fever.Gain();
    }

    Eng::Engine engine;
    std::shared_ptr<OrvikSignals::SignalHub> hub = std::make_shared<OrvikSignals::SignalHub>("Scene");
    Recorder view;
    Eng::Di::Container container;
    FeverController fever{FeverSettings{}};
};

TEST_F(FeverTest, StartsEmptyAndGaining) {
    EXPECT_EQ(fever.amount(), 0);
    EXPECT_EQ(fever.state(), FeverState::Gain);
    EXPECT_EQ(view.amounts, (std::vector<float>{0}));
    EXPECT_EQ(view.states, (std::vector<FeverState>{FeverState::Gain}));
}

TEST_F(FeverTest, TenGainsFillTheMeterAndTheFeverCoolsItToEmptyInTwoSeconds) {
    std::vector<FeverState> signalled;
    // Subscribed after the injection, so the opening Gain state is not in the list.
    fever.onChangeState.On([&](FeverState s) { signalled.push_back(s); });
    Gains(9);
    EXPECT_EQ(fever.state(), FeverState::Gain);
    fever.Gain();
    EXPECT_EQ(fever.state(), FeverState::Fever);
    EXPECT_EQ(fever.amount(), 1);
    Gains(3);  // ignored in fever
    EXPECT_EQ(fever.amount(), 1);
    Seconds(1);
    // The fever empties the meter in two seconds, so one second leaves 0.5. Idle draining, which
    // takes five seconds, would leave 0.8.
    EXPECT_NEAR(fever.amount(), 0.5f, 1e-4f) << "cooling, not draining";
    Seconds(1);
    EXPECT_EQ(fever.amount(), 0);
    EXPECT_EQ(fever.state(), FeverState::Gain);
    EXPECT_EQ(signalled, (std::vector<FeverState>{FeverState::Fever, FeverState::Gain}));
}

TEST_F(FeverTest, AnIdleMeterDrainsFromFullInFiveSeconds) {
    fever.SetAmount(1);
    std::vector<float> amounts;
    fever.onChangeAmount.On([&](float a) { amounts.push_back(a); });
    Seconds(2.5f);
    EXPECT_NEAR(fever.amount(), 0.5f, 1e-4f);
    Seconds(3);
    EXPECT_EQ(fever.amount(), 0) << "never below the minimum";
    // 2.5 s and 3 s are 10 and 12 ticks. A tick drains 0.05, so about 20 empty the meter, yet the
    // signal still fires on the ticks that find it at the minimum.
    EXPECT_EQ(amounts.size(), 22u);
}

TEST_F(FeverTest, AWinDuringTheFeverStopsTheCoolingAndTheMeterStays) {
    Gains(10);
    Seconds(0.5f);
    // Half a second of cooling has brought the meter to about 0.75; the exact value is kept
    // because it must not move at all afterwards.
    const float reached = fever.amount();
    hub->Get<OCSgnl::LevelSignals::Win>()->Dispatch(nullptr);
    EXPECT_EQ(fever.state(), FeverState::Stop);
    Seconds(2);
    EXPECT_EQ(fever.amount(), reached);
    EXPECT_EQ(fever.state(), FeverState::Stop) << "the cooling never completes";
    fever.Gain();
    EXPECT_EQ(fever.amount(), reached);
}

TEST_F(FeverTest, AFinishStopsGainsAndDraining) {
    fever.Gain();
    hub->Get<OCSgnl::LevelSignals::Finish>()->Dispatch(nullptr);
    fever.Gain();
    Seconds(1);
    // The second gain would have made it 0.2, and a second of draining would have taken 0.2 away;
    // neither may happen.
    EXPECT_FLOAT_EQ(fever.amount(), 0.1f);
    EXPECT_EQ(view.states.back(), FeverState::Stop);
}

struct View : FeverView {
    // Fills in the protected references and colours that are otherwise scene data.
    void Set(Eng::Transform* circle, Eng::Image* progress, Eng::Text* text, Eng::Image* vignette) {
        _circle = circle, _progress = progress, _txtFever = text, _vignette = vignette;
        _gainColor = Eng::Color::green, _feverColor = Eng::Color::red;
    }
};

TEST_F(FeverTest, TheViewFillsTintsAndPulses) {
    Eng::SceneObject* root = Eng::SceneObject::Create("Fever");
    auto* circle = Eng::SceneObject::Create("Circle", root->transform())->transform();
    auto* progress = Eng::SceneObject::Create("Progress", root->transform())->AddComponent<Eng::Image>();
    auto* text = Eng::SceneObject::Create("Text", root->transform())->AddComponent<Eng::Text>();
    auto* vignette = Eng::SceneObject::Create("Vignette", root->transform())->AddComponent<Eng::Image>();
    auto* v = root->AddComponent<View>();
    v->Set(circle, progress, text, vignette);

    // The fill is the place within the range: (0.75 - 0.5) / (1 - 0.5) = 0.5.
    v->SetAmount(0.75f, 0.5f, 1);
    engine.Step(0.125);
    EXPECT_FLOAT_EQ(progress->fillAmount, 0.5f);

    v->SetState(FeverState::Fever);
    EXPECT_TRUE(text->sceneObject()->activeSelf());
    EXPECT_TRUE(vignette->sceneObject()->activeSelf());
    engine.Step(0.25);
    EXPECT_EQ(progress->color, Eng::Color::red);
    engine.Step(0.1);  // 0.35 s: the top of the pulse
    EXPECT_NEAR(circle->localScale().x, 1.2f, 1e-4f);
    // The pulse takes 0.35 s up to 1.2 and the same back, so it is at rest size 0.7 s after the
    // state was set.
    engine.Step(0.35);
    EXPECT_NEAR(circle->localScale().x, 1.0f, 1e-4f) << "and back";

    v->SetState(FeverState::Gain);
    EXPECT_FALSE(text->sceneObject()->activeSelf());
    EXPECT_FALSE(vignette->sceneObject()->activeSelf());
    // Read after the state change and compared a quarter second later; a pulse still running would
    // have moved it by then.
    const float scale = circle->localScale().x;
    engine.Step(0.25);
    EXPECT_EQ(progress->color, Eng::Color::green);
    EXPECT_EQ(circle->localScale().x, scale) << "the pulse was stopped";

    // Comes last because it hides the whole root, not just the text and the vignette.
    v->SetState(FeverState::Stop);
    EXPECT_FALSE(root->activeSelf());
}

}  // namespace
