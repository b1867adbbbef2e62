/*
 * Checks hints that fade away when the game enters a given state, or at the first drag after it. A
 * hint gets the signal hub and the event catcher by injection; the cases dispatch state switches
 * and drags by hand and then step the engine through the fade. Since a hint destroys itself, its
 * end is watched through a reference that turns false. The subscription counts show that no
 * handler stays connected to a hint that is gone.
 */
#include "game_framework/views/ui/DeactivateHintViewOnState.h"
#include "game_framework/views/ui/HintView.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/statemachine/State.h"
#include "signals_toolkit/input/EventCatcher.h"

using namespace OrvikCore::Game;

namespace {

struct Named : State {
    explicit Named(std::string name) : _name(std::move(name)) {}
    std::string id() const override { return _name; }
    std::string _name;
};

template <class THint>
struct Hint : THint {
    // Gives access to the protected state name. The this-> is needed because the base class
    // depends on the template parameter.
    void Set(std::string state) { this->_state = std::move(state); }
};

class HintViewTest : public ::testing::Test {
protected:
    HintViewTest() {
        container.Bind<OrvikSignals::SignalHub>().FromInstance(hub.get());
        catcher = Eng::SceneObject::Create("Catcher")->AddComponent<OrvikCore::Tools::EventCatcher>();
        container.Bind<OrvikCore::Tools::EventCatcher>().FromInstance(catcher);
    }
    template <class THint>
    Hint<THint>* MakeHint(const char* state, float alpha = 0.8f) {
        Eng::SceneObject* o = Eng::SceneObject::Create("Hint");
        // The group is added before the hint, and the state name is set before the injection, so
        // the hint has both when it receives the hub and the catcher.
        o->AddComponent<Eng::CanvasGroup>()->alpha = alpha;
        auto* hint = o->AddComponent<Hint<THint>>();
        hint->Set(state);
        container.Inject(*hint);
        return hint;
    }
    void Switch(const char* id) {
        // The state lives only as long as the dispatch, so a handler may read its id but must not
        // keep the pointer.
        Named state(id);
        hub->Get<OCSgnl::StateMachineSignals::Switch>()->Dispatch(&state);
    }
    void Drag() {
        Eng::PointerEventData e;
        catcher->OnDrag(e);
    }
    void Seconds(float s) {
        for (float t = 0; t < s - 1e-4f; t += 0.125f) engine.Step(0.125);
    }

    Eng::Engine engine;
    std::shared_ptr<OrvikSignals::SignalHub> hub = std::make_shared<OrvikSignals::SignalHub>("Scene");
    Eng::Di::Container container;
    OrvikCore::Tools::EventCatcher* catcher = nullptr;
};

TEST_F(HintViewTest, FadesOutOverHalfASecondOnItsStateThenGoes) {
    auto* hint = MakeHint<DeactivateHintViewOnState>("Play");
    Eng::Ref<Eng::SceneObject> object = hint->sceneObject();
    Eng::CanvasGroup* group = hint->canvasGroup();
    Switch("Start");
    Seconds(1);
    EXPECT_FLOAT_EQ(group->alpha, 0.8f) << "another state";
    Switch("Play");
    // The fade takes 0.5 s: at 0.25 s the alpha lies between its ends, and 0.375 s later, at 0.625
    // s in all, the object is gone.
    Seconds(0.25f);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 0.8f);
    EXPECT_TRUE(object);
    Seconds(0.375f);
    EXPECT_FALSE(object);
    // The dead hint's subscription is still counted here; the next dispatch drops it instead of
    // calling it.
    EXPECT_EQ(hub->Get<OCSgnl::StateMachineSignals::Switch>()->count(), 1) << "until the next dispatch";
    Switch("Play");
    EXPECT_EQ(hub->Get<OCSgnl::StateMachineSignals::Switch>()->count(), 0);
}

TEST_F(HintViewTest, AHintWhoseStateNeverComesStays) {
    auto* hint = MakeHint<DeactivateHintViewOnState>("End");
    Eng::Ref<Eng::SceneObject> object = hint->sceneObject();
    Switch("Play");
    Switch("MiniGame");
    Seconds(3);
    EXPECT_TRUE(object);
}

TEST_F(HintViewTest, TheDragVariantWaitsForADragAfterItsState) {
    auto* hint = MakeHint<DeactivateHintViewOnStateWithDrag>("Play");
    Eng::Ref<Eng::SceneObject> object = hint->sceneObject();
    // This drag must not be remembered: the hint is still at full alpha a second after the state
    // has come.
    Drag();  // before the state: nothing
    Seconds(1);
    Switch("Play");
    Seconds(1);
    EXPECT_TRUE(object);
    EXPECT_FLOAT_EQ(hint->canvasGroup()->alpha, 0.8f);
    Drag();
    Seconds(0.625f);
    EXPECT_FALSE(object);
}

TEST_F(HintViewTest, EnteringTheStateTwiceBeforeTheDragFadesTwiceAndDestroysOnce) {
    auto* hint = MakeHint<DeactivateHintViewOnStateWithDrag>("Play");
    Eng::Ref<Eng::SceneObject> object = hint->sceneObject();
    int destroyed = 0;
    hint->onDestroy().On([&] { ++destroyed; });
    Switch("Play");
    Switch("Play");
    // Each entry into the state adds its own drag subscription. One drag uses up both and starts
    // two fades, and still the destruction must be announced once.
    EXPECT_EQ(catcher->onDrag.count(), 2);
    Drag();
    EXPECT_EQ(catcher->onDrag.count(), 0);
    Seconds(1);
    EXPECT_FALSE(object);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(HintViewTest, AHintGoneBeforeTheDragLeavesNoLiveSubscription) {
    auto* hint = MakeHint<DeactivateHintViewOnStateWithDrag>("Play");
    Switch("Play");
    Eng::Object::Destroy(hint->sceneObject());
    // The step completes the destruction before the drag arrives. The subscription made by the
    // switch is still on the catcher, and the drag has to clear it.
    engine.Step(0.1);
    Drag();  // must not reach the destroyed hint
    Seconds(1);
    EXPECT_EQ(catcher->onDrag.count(), 0);
}

}  // namespace
