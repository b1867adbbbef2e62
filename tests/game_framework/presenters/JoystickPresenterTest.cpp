/*
 * Drives a joystick with hand-made presses and drags and checks what the presenter tells its
 * agents and views. A press goes into the event catcher, the controller is ticked to take in the
 * finger's new position, and the presenter passes the resulting direction to the agents bound in
 * the container. Recording agents write each call into one shared log, so the order across agents
 * is compared as well as the content. A second fixture uses real views and reads where their knobs
 * end up.
 */
#include "game_framework/presenters/JoystickPresenter.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game_framework/controllers/scene/JoystickController.h"
#include "game_framework/views/ui/FixedJoystickView.h"
#include "game_framework/views/ui/JoystickView.h"
#include "signals_toolkit/signals/SignalHub.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/VectorExpect.h"

using namespace OrvikCore::Game;
using Eng::Vector2;
using Eng::Vector3;
using OrvikCore::Tools::EventCatcher;
using OrvikCore::Tools::PointerEvent;
using TestSupport::Near;

namespace {

using Log = std::vector<std::string>;

std::string Text(const char* name, const char* call, Vector2 v) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%s %s(%g, %g)", name, call, v.x, v.y);
    return buffer;
}
std::string Text(const char* name, const char* call, Vector3 v) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%s %s(%g, %g, %g)", name, call, v.x, v.y, v.z);
    return buffer;
}

// Agents that write down what the presenter tells them.
class Recorder : public virtual IJoystickAgent {
public:
    // The log is held by reference and the name as a bare pointer, so both have to outlive the
    // agent; the tests pass literals as names. Inheriting IJoystickAgent virtually leaves an agent
    // of several roles with one such base, which keeps the cast in Agent unambiguous.
    Recorder(Log& log, const char* name) : log(log), name(name) {}
    void JoystickStartUsing() override { log.push_back(std::string(name) + " start"); }
    void JoystickStopUsing() override { log.push_back(std::string(name) + " stop"); }
    Log& log;
    const char* name;
};
struct ScreenAgent : Recorder, IJoystickScreenAgent {
    using Recorder::Recorder;
    void UpdateJoystickPosition(Vector2 p) override { log.push_back(Text(name, "position", p)); }
    void UpdateJoystickDirection(Vector2 d) override { log.push_back(Text(name, "screen", d)); }
};
struct WorldAgent : Recorder, IJoystickWorldAgent {
    using Recorder::Recorder;
    void UpdateJoystickDirection(Vector3 d) override { log.push_back(Text(name, "world", d)); }
};
struct ScreenAndWorldAgent : Recorder, IJoystickScreenAgent, IJoystickWorldAgent {
    using Recorder::Recorder;
    void UpdateJoystickPosition(Vector2 p) override { log.push_back(Text(name, "position", p)); }
    void UpdateJoystickDirection(Vector2 d) override { log.push_back(Text(name, "screen", d)); }
    void UpdateJoystickDirection(Vector3 d) override { log.push_back(Text(name, "world", d)); }
};
// Takes the presses left of `right`.
struct FixedScreenAgent : Recorder, IFixedJoystickScreenAgent {
    FixedScreenAgent(Log& log, const char* name, std::string id, float left, float right)
        : Recorder(log, name), _id(std::move(id)), _left(left), _right(right) {}
    std::string id() const override { return _id; }
    // The range is half open: with 0 to 500 and 500 to 1000, a press at x = 500 belongs to the
    // second agent only. The height of the press plays no part.
    bool IsPointerInside(Vector2 p) const override { return p.x >= _left && p.x < _right; }
    void UpdateJoystickDirection(Vector2 d) override { log.push_back(Text(name, "screen", d)); }
    std::string _id;
    float _left, _right;
};
struct FixedWorldAgent : Recorder, IFixedJoystickWorldAgent {
    FixedWorldAgent(Log& log, const char* name, std::string id) : Recorder(log, name), _id(std::move(id)) {}
    std::string id() const override { return _id; }
    void UpdateJoystickDirection(Vector3 d) override { log.push_back(Text(name, "world", d)); }
    std::string _id;
};

class JoystickPresenterTest : public ::testing::Test {
protected:
    // The settings are shared rather than owned by the fixture, so the values the tests rely on
    // are set again for each one. With a radius of 100, a drag of 50 pixels gives a direction of
    // length 0.5.
    JoystickPresenterTest() {
        auto* canvasObject = Eng::SceneObject::Create("Canvas");
        canvasObject->AddComponent<Eng::RectTransform>();
        canvasObject->AddComponent<Eng::Canvas>();
        auto* catcherObject = Eng::SceneObject::Create("EventCatcher", canvasObject->transform());
        catcherObject->AddComponent<Eng::RectTransform>();
        catcher = catcherObject->AddComponent<EventCatcher>();
        container.Bind<EventCatcher>().FromInstance(catcher);
        container.Bind<OrvikSignals::SignalHub>().FromInstance(&hub);
        JoystickSettings::def().radius = 100;
        JoystickSettings::def().offsetToEnable = 5;
        JoystickSettings::def().activateAtStart = true;
        JoystickSettings::def().stiffness = JoystickSettings::Stiffness::None;
    }
    template <class T>
    void Agent(T& agent) {
        container.Bind<IJoystickAgent>().FromInstance(static_cast<IJoystickAgent*>(&agent));
    }
    // To be called once the agents are bound. Creating the presenter already sends each agent a
    // stop, which is why the routing test clears its log before it presses.
    JoystickPresenter& Run() {
        container.BindInterfacesAndSelfTo<JoystickController>().AsSingle();
        controller = container.Resolve<JoystickController>();
        presenter = container.Instantiate<JoystickPresenter>();
        return *presenter;
    }
    // Hands back the catcher's pointer for the finger, which Drag then moves. Index 0 fits one
    // finger at a time.
    PointerEvent Press(Vector2 at) {
        Eng::PointerEventData e;
        e.position = at;
        catcher->OnPointerDown(e);
        return catcher->GetPointer(0);
    }
    void Drag(const PointerEvent& finger, Vector2 to) {
        finger->position = to;
        controller->Tick();
    }

    // Members are destroyed from the last to the first, so the engine and the hub outlast the
    // container, whose bindings point to the hub and to scene objects.
    Eng::Engine engine;
    OrvikSignals::SignalHub hub{"Scene"};
    Eng::Di::Container container;
    EventCatcher* catcher = nullptr;
    JoystickController* controller = nullptr;
    JoystickPresenter* presenter = nullptr;
    Log log;
};

// Each agent takes the first of its roles: screen, then world, then fixed screen, which passes its
// world direction on to the fixed world agents of its id only.
TEST_F(JoystickPresenterTest, RoutesTheJoystickToEachAgentByItsFirstRole) {
    ScreenAgent screen(log, "screen");
    WorldAgent world(log, "world");
    ScreenAndWorldAgent both(log, "both");
    FixedScreenAgent fixedA(log, "fixedA", "A", 0, 500);
    FixedScreenAgent fixedB(log, "fixedB", "B", 500, 1000);
    FixedWorldAgent worldA(log, "worldA", "A");
    FixedWorldAgent worldB(log, "worldB", "B");
    Agent(screen);
    Agent(world);
    Agent(both);
    Agent(fixedA);
    Agent(fixedB);
    Agent(worldA);
    Agent(worldB);
    Run();
    EXPECT_EQ(log,
              (Log{"screen stop", "world stop", "both stop", "fixedA stop", "fixedB stop", "worldA stop", "worldB stop"}));

    log.clear();
    // The press at x = 200 lies in the range of fixedA, so fixedB and worldB hear of the start but
    // get no direction.
    const PointerEvent finger = Press({200, 300});
    Drag(finger, {250, 300});
    // A drag of 50 pixels over a radius of 100 makes 0.5. The agent with both roles appears with
    // its screen line only.
    const Log directions = {"screen screen(0.5, 0)", "world world(0.5, 0, 0)", "both screen(0.5, 0)",
                            "fixedA screen(0.5, 0)", "worldA world(0.5, 0, 0)"};
    Log expected = {"screen position(200, 300)",
                    "screen start",
                    "world start",
                    "both position(200, 300)",
                    "both start",
                    "fixedA start",
                    "fixedB start",
                    "worldA start",
                    "worldB start"};
    // The joystick came into use with the press's direction (none yet), then drags with the new one.
    for (const char* zero : {"screen screen(0, 0)", "world world(0, 0, 0)", "both screen(0, 0)", "fixedA screen(0, 0)",
                             "worldA world(0, 0, 0)"})
        expected.push_back(zero);
    expected.insert(expected.end(), directions.begin(), directions.end());
    EXPECT_EQ(log, expected);

    log.clear();
    // The finger hasn't moved, yet this tick sends the direction again, with no second start or
    // position.
    Drag(finger, {250, 300});
    EXPECT_EQ(log, directions);

    log.clear();
    catcher->OnPointerUp(*finger);
    EXPECT_EQ(log,
              (Log{"screen stop", "world stop", "both stop", "fixedA stop", "fixedB stop", "worldA stop", "worldB stop"}));
}

// The views with what the scene gives them: the knob, the fixed one's bounds (its own rectangle).
struct FloatingView : JoystickView {
    void Wire(Eng::RectTransform* knob) { _pointer = knob; }
};
struct FixedView : FixedJoystickView {
    void Wire(Eng::RectTransform* knob) {
        _pointer = knob;
        _bounds = GetComponent<Eng::RectTransform>();
        _id = "A";
    }
};

// On an overlay canvas world positions are screen pixels.
class JoystickViewsTest : public JoystickPresenterTest {
protected:
    // Gives a view its knob before it is injected, then binds it as an agent, so Run has to come
    // after. Knobs are kept in the order of the calls: in the test with two views, 0 is the
    // floating one's and 1 the fixed one's.
    template <class TView>
    TView* View(const char* name, Vector2 at) {
        auto* object = Eng::SceneObject::Create(name, catcher->transform()->parent());
        auto* rect = object->AddComponent<Eng::RectTransform>();
        rect->SetSizeDelta({300, 300});
        rect->SetPosition(Vector3(at.x, at.y, 0));
        auto* knob = Eng::SceneObject::Create("Knob", object->transform())->AddComponent<Eng::RectTransform>();
        knobs.push_back(knob);
        TView* view = object->template AddComponent<TView>();
        view->Wire(knob);
        container.Inject(*view);
        container.Bind<IJoystickAgent>().FromInstance(static_cast<IJoystickAgent*>(view));
        return view;
    }
    std::vector<Eng::RectTransform*> knobs;
    TestSupport::FrameDriver frames{0.05};
};

TEST_F(JoystickViewsTest, TheFloatingViewShowsWhereTheFingerWentDownAndTheFixedKnobSpringsBack) {
    auto* floating = View<FloatingView>("Joystick", {0, 0});
    auto* fixed = View<FixedView>("Fixed", {800, 200});
    Run();
    EXPECT_FALSE(floating->sceneObject()->activeSelf()) << "hidden until the joystick is used";

    const PointerEvent finger = Press({700, 150});
    // The fixed view is 300 wide around x = 800, so it covers 650 to 950: 700 is inside and 600 is
    // not.
    EXPECT_TRUE(fixed->IsPointerInside({700, 150}));
    EXPECT_FALSE(fixed->IsPointerInside({600, 150}));
    // The drag goes 50 down, half the radius, so both knobs move to -50 in y. The floating view
    // itself stays where the press was.
    Drag(finger, {700, 100});
    EXPECT_TRUE(floating->sceneObject()->activeSelf());
    EXPECT_TRUE(Near(floating->transform()->position(), {700, 150, 0}));
    EXPECT_TRUE(Near(knobs[0]->anchoredPosition(), {0, -50}));
    EXPECT_TRUE(Near(knobs[1]->anchoredPosition(), {0, -50}));

    catcher->OnPointerUp(*finger);
    EXPECT_FALSE(floating->sceneObject()->activeSelf());
    // Three steps of 0.05 s are less than the return takes, so the knob must be caught strictly
    // between its dragged place and its centre.
    frames(3);
    EXPECT_GT(knobs[1]->anchoredPosition().magnitude(), 0.0f);
    EXPECT_LT(knobs[1]->anchoredPosition().magnitude(), 50.0f);

    // A press while the knob springs back takes it over for good.
    const PointerEvent again = Press({700, 150});
    Drag(again, {700, 100});
    // Two frames in which a return still running would pull the knob away from -50.
    frames(2);
    EXPECT_TRUE(Near(knobs[1]->anchoredPosition(), {0, -50}));
    catcher->OnPointerUp(*again);
    // The extra 0.05 s is one frame, so that the return is over when the knob is read.
    frames.Seconds(FixedJoystickView::kReturnDuration + 0.05f);
    EXPECT_TRUE(Near(knobs[1]->anchoredPosition(), {0, 0}));
}

TEST_F(JoystickViewsTest, APressOutsideAFixedJoysticksBoundsLeavesItsKnobAlone) {
    View<FixedView>("Fixed", {800, 200});
    Run();
    // x = 100 is far left of the bounds, which begin at 650. Had the press counted, the drag of 50
    // up would have put the knob at (0, 50).
    const PointerEvent finger = Press({100, 100});
    Drag(finger, {100, 150});
    EXPECT_TRUE(Near(knobs[0]->anchoredPosition(), {0, 0}));
}

}  // namespace
