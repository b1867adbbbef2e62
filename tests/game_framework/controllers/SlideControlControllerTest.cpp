/*
 * Checks a slide control that turns finger movement along one axis into a scaled, clamped offset.
 * The fixture binds a touch surface, a camera and a level object, then instantiates the
 * controller; its settings have to be assigned before Start. Start picks the frame stream in which
 * the finger's position is read, so the tests move the shared pointer event and then run frames.
 * The stream ends with Stop or with the level object, and after a release the delta fades while
 * the offset stays.
 */
#include "game_framework/controllers/scene/SlideControlController.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/levels/Level.h"
#include "signals_toolkit/signals/SignalHub.h"
#include "tests/support/FrameDriver.h"

using namespace OrvikCore::Game;
using Eng::Vector2;
using OrvikCore::Tools::Axis2D;
using OrvikCore::Tools::EventCatcher;
using OrvikCore::Tools::PointerEvent;
using OrvikCore::Tools::UpdateMethod;

namespace {

class TestLevelFacade : public OCLevelFacade {};

// A 1000-pixel square screen, so 50 pixels are 0.05 viewport units.
class SlideControlControllerTest : public ::testing::Test {
protected:
    SlideControlControllerTest() {
        Eng::Screen::SetSize(1000, 1000);
        camera = Eng::SceneObject::Create("Main Camera")->AddComponent<Eng::Camera>();
        catcher = Eng::SceneObject::Create("EventCatcher")->AddComponent<EventCatcher>();
        levelObject = Eng::SceneObject::Create("Level");
        levelObject->AddComponent<Level>();
        container.Bind<OrvikSignals::SignalHub>().FromInstance(hub.get());
        container.Bind<EventCatcher>().FromInstance(catcher);
        container.Bind<Eng::Camera>().FromInstance(camera);
        // The cast hands the instance over as the bound base type instead of the test's subclass.
        container.Bind<OCLevelFacade>().FromInstance(
            static_cast<OCLevelFacade*>(levelObject->AddComponent<TestLevelFacade>()));
        record.id = "Slide";
        record.sensitivityDeltaInput = {0, 0.1f};
        record.sensitivityDeltaOutput = {0.5f, 2};
        slide = container.Instantiate<SlideControlController>();
        slide->settings = &record;
    }
    PointerEvent Press(Vector2 at) {
        Eng::PointerEventData e;
        e.position = at;
        catcher->OnPointerDown(e);
        // Takes the first pointer, which is the new one as long as no other finger is on the
        // surface; the looping tests therefore release before they press again.
        return catcher->GetPointer(0);
    }

    Eng::Engine engine;
    TestSupport::FrameDriver frames{0.02};
    std::shared_ptr<OrvikSignals::SignalHub> hub = std::make_shared<OrvikSignals::SignalHub>("Scene");
    Eng::Di::Container container;
    Eng::Camera* camera = nullptr;
    EventCatcher* catcher = nullptr;
    Eng::SceneObject* levelObject = nullptr;
    SlideControlSettings::Settings record;
    SlideControlController* slide = nullptr;
};

TEST_F(SlideControlControllerTest, StartingWithoutSettingsIsAProgrammingError) {
    // The fixture has assigned settings already, so they are taken away again. Start has to throw
    // before it marks the controller as started.
    slide->settings = nullptr;
    try {
        slide->Start(UpdateMethod::EveryFrame);
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "Settings can't be null. Assign before call Start.");
    }
    EXPECT_FALSE(slide->started());
}

// A step of 0.05 viewport units is remapped from (0, 0.1) onto (0.5, 2): 0.05 x 1.25.
TEST_F(SlideControlControllerTest, ASlideStepAlongItsAxisAddsTheSensitivityScaledDelta) {
    struct Case {
        const char* name;
        Axis2D axis;
        Vector2 move;
        Vector2 offsetMinMax;
        float offset;
    };
    // The factor for 0.05 lies halfway between 0.5 and 2, so it is 1.25 and the step is 0.0625.
    // The downward case gives the same size with a negative sign, so the sign does not change the
    // factor. Movement across the axis adds nothing, and 300 pixels end at the upper limit of 0.1.
    const std::vector<Case> cases = {
        {"along x", Axis2D::X, {50, 0}, {-4, 4}, 0.0625f},
        {"across x", Axis2D::X, {0, 50}, {-4, 4}, 0},
        {"along y", Axis2D::Y, {0, -50}, {-4, 4}, -0.0625f},
        {"fast, clamped", Axis2D::X, {300, 0}, {-0.1f, 0.1f}, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record.offsetMinMax = c.offsetMinMax;
        // A new controller for each case starts with an offset of 0; the offset of the case before
        // would otherwise be carried along.
        slide = container.Instantiate<SlideControlController>();
        slide->settings = &record;
        slide->axis = c.axis;
        slide->Start(UpdateMethod::EveryFrame);
        const PointerEvent finger = Press({500, 500});
        // A frame with the finger still where it was pressed adds nothing, so the press position
        // itself is not taken as movement.
        frames(1);
        EXPECT_FLOAT_EQ(slide->offset(), 0);
        finger->position = finger->position + c.move;
        frames(1);
        EXPECT_NEAR(slide->offset(), c.offset, 1e-6f);
        frames(1);
        EXPECT_NEAR(slide->offset(), c.offset, 1e-6f) << "a still finger adds nothing";
        catcher->OnPointerUp(*finger);
        slide->Stop();
    }
}

TEST_F(SlideControlControllerTest, AfterTheReleaseTheDeltaEasesOffAndStopEndsEverything) {
    slide->Start(UpdateMethod::EveryFrame);
    const PointerEvent finger = Press({500, 500});
    // The finger moves before the first frame after the press, and the movement still counts,
    // since it is measured from where the press began.
    finger->position = {550, 500};
    frames(1);
    ASSERT_FLOAT_EQ(slide->delta(), 0.0625f);
    catcher->OnPointerUp(*finger);
    // The delta shrinks gradually after the release and does not drop to 0 at once, but the fading
    // delta is not added to the offset. The 60 frames that follow are 1.2 s, by which time it has
    // to be practically 0.
    frames(1);
    const float eased = slide->delta();
    EXPECT_LT(eased, 0.0625f);
    EXPECT_GT(eased, 0.0f);
    EXPECT_FLOAT_EQ(slide->offset(), 0.0625f);
    frames(60);
    EXPECT_NEAR(slide->delta(), 0.0f, 1e-4f);

    slide->Stop();
    EXPECT_FALSE(slide->started());
    EXPECT_EQ(catcher->onDown.count(), 0);
    EXPECT_EQ(catcher->onUp.count(), 0);
    // With the handlers gone and the stream ended, a new press and a move of 100 pixels must leave
    // the offset as it was.
    const PointerEvent again = Press({500, 500});
    again->position = {600, 500};
    frames(2);
    EXPECT_FLOAT_EQ(slide->offset(), 0.0625f);
}

TEST_F(SlideControlControllerTest, RunsInTheChosenFrameStreamWithAFingerAlreadyDown) {
    struct Case {
        UpdateMethod method;
        std::vector<std::string> errors;
    };
    const std::vector<Case> cases = {
        {UpdateMethod::EveryFrame, {}},
        {UpdateMethod::LateInFrame, {}},
        {UpdateMethod::PhysicsStep, {}},
        {UpdateMethod::None, {"Can't be used here. Default selected."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Eng::EnumToString(c.method));
        // The finger is down before the controller exists, so no press event reaches it; Start has
        // to pick up the pointer already on the surface.
        const PointerEvent finger = Press({500, 500});
        slide = container.Instantiate<SlideControlController>();
        slide->settings = &record;
        Eng::LogCapture log;
        // None logs an error and falls back to a default stream, so the slide below has to work in
        // that case as well.
        slide->Start(c.method);
        EXPECT_EQ(log.Messages(Eng::LogType::Error), c.errors);
        finger->position = {550, 500};
        frames(1);  // one frame of 0.02 s holds one physics step
        EXPECT_FLOAT_EQ(slide->offset(), 0.0625f);
        catcher->OnPointerUp(*finger);
        slide->Stop();
    }
}

TEST_F(SlideControlControllerTest, TheStreamEndsWithTheLevelObject) {
    slide->Start(UpdateMethod::EveryFrame);
    const PointerEvent finger = Press({500, 500});
    Eng::Object::Destroy(levelObject);
    // One frame lets the destruction take effect before the finger moves, so the movement that
    // follows can no longer be read by a live stream.
    frames(1);
    finger->position = {550, 500};
    frames(1);
    EXPECT_FLOAT_EQ(slide->offset(), 0);
    EXPECT_TRUE(slide->started()) << "only its stream ended";
}

}  // namespace
