/*
 * Drives the camera controller against a real camera brain and checks live cameras, object
 * activity, signals and the rendered position. Build has to come first in a test: it creates the
 * scene, runs the container that makes the controller, and attaches the listeners that fill the
 * shared counters and the switch list. A switch then shows in two stages, at once in the objects
 * and the Switch signal, and at the brain's next update in the start and complete events. Tests
 * that build more than once call Unload in between.
 */
#include "game_framework/cameras/VirtualCameraController.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/di/Context.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game_framework/cameras/VirtualCameraId.h"
#include "game_framework/signals/OCSgnl.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/VectorExpect.h"

using namespace OrvikCore::Game;
using Eng::VirtualCamera;
using OrvikSignals::SignalHub;
using TestSupport::ExpectNear;

namespace {

class Bindings : public Eng::Di::MonoInstaller {
public:
    // Must be assigned before the install runs, because calling an empty std::function throws.
    std::function<void(Eng::Di::Container&)> bind;
    void InstallBindings() override { bind(Container()); }
};

// A real camera with a brain, the virtual cameras "Main" at x 0 (live), "Shot" at x 10 and
// "Other" at x 20 (their objects inactive), and the controller over them; frames of 0.1 s.
class VirtualCameraControllerTest : public ::testing::Test {
protected:
    // A blend of 0 makes switches cuts; withMain = false leaves main null and no camera registered
    // under "Main".
    void Build(bool withMain = true, float blend = 0.0f) {
        Eng::Scene* scene = engine.CreateScene("Game");
        engine.SetActiveScene(scene);
        Eng::SceneObject* cameraObject = Eng::SceneObject::Create("Main Camera", *scene);
        camera = cameraObject->AddComponent<Eng::Camera>();
        brain = cameraObject->AddComponent<Eng::CameraBrain>();
        brain->defaultBlend = {Eng::Ease::Linear, blend};
        main = withMain ? Make(*scene, "Main", 0) : nullptr;
        shot = Make(*scene, "Shot", 10);
        other = Make(*scene, "Other", 20);

        // Created dormant so that the context and its installer are both in place, with bind
        // assigned, before Wake and Run.
        Eng::SceneObject* root = Eng::SceneObject::CreateDormant("SceneContext", nullptr, scene);
        auto* context = root->AddComponent<Eng::Di::SceneContext>();
        root->AddComponent<Bindings>()->bind = [this](Eng::Di::Container& c) {
            c.Bind<SignalHub>().AsSingle().WithArguments(std::string("Scene"));
            c.Bind<Eng::CameraBrain>().FromInstance(brain);
            // Without a main camera its pointer is null and is left out of the bindings.
            for (VirtualCamera* v : {main, shot, other})
                if (v) c.Bind<VirtualCameraId>().FromInstance(v->GetComponent<VirtualCameraId>());
            c.BindInterfacesAndSelfTo<VirtualCameraController>().AsSingle().NonLazy();
        };
        root->Wake();
        context->Run();
        controller = context->GetContainer()->Resolve<VirtualCameraController>();
        hub = context->GetContainer()->Resolve<SignalHub>();
        // Attached only after Run, so switches signalled while the container is being built are
        // not recorded.
        hub->Get<OCSgnl::VirtualCameraSignals::Switch>()->On(
            [this](VirtualCamera* from, VirtualCamera* to) { switches.emplace_back(NameOf(from), NameOf(to)); });
        controller->onCameraSwitchStart.On([this] { ++started; });
        controller->onCameraSwitchComplete.On([this] { ++completed; });
        controller->onMainCameraActive.On([this] { ++mainActive; });
        // The listeners are already attached here, so this frame can raise start and complete
        // events; tests that count them set the counters back to zero after Build.
        frames(1);  // the brain takes the main camera
    }
    VirtualCamera* Make(Eng::Scene& scene, const char* id, float x) {
        // The object carries the id as its name, which lets NameOf report ids in the switch list.
        Eng::SceneObject* o = Eng::SceneObject::Create(id, scene);
        o->transform()->SetPosition({x, 0, 0});
        auto* v = o->AddComponent<VirtualCamera>();
        o->AddComponent<VirtualCameraId>()->SetId(id);
        if (std::string(id) != "Main") o->SetActive(false);
        return v;
    }
    // Another scene is made active before "Game" is unloaded, and a frame is run after it. Only
    // the switch list is cleared: the counters carry on, and the camera and controller pointers
    // must not be used until the next Build assigns them again.
    void Unload() {
        engine.SetActiveScene(engine.GetSceneAt(0));
        engine.UnloadScene(engine.GetSceneByName("Game"));
        frames(1);
        switches.clear();
    }
    // A switch may have no camera on one side, so null gets a printable name.
    static std::string NameOf(VirtualCamera* v) { return v ? v->name() : "none"; }
    static bool Active(VirtualCamera* v) { return v->sceneObject()->activeSelf(); }
    Eng::Vector3 seen() const { return camera->transform()->position(); }

    Eng::Engine engine;
    TestSupport::FrameDriver frames{0.1};
    Eng::Camera* camera = nullptr;
    Eng::CameraBrain* brain = nullptr;
    VirtualCamera* main = nullptr;
    VirtualCamera* shot = nullptr;
    VirtualCamera* other = nullptr;
    VirtualCameraController* controller = nullptr;
    SignalHub* hub = nullptr;
    std::vector<std::pair<std::string, std::string>> switches;
    int started = 0, completed = 0, mainActive = 0;
};

using Switches = std::vector<std::pair<std::string, std::string>>;

TEST_F(VirtualCameraControllerTest, ACutSwitchesObjectsAndSignalsAndCompletesAtTheBrainsNextUpdate) {
    Build();
    EXPECT_EQ(controller->main(), main);
    EXPECT_TRUE(controller->isMainActive());
    started = completed = 0;

    controller->SetActive("Shot");
    EXPECT_FALSE(Active(main));
    EXPECT_TRUE(Active(shot));
    EXPECT_EQ(controller->activeVirtualCamera(), shot);
    EXPECT_FALSE(controller->isMainActive());
    EXPECT_EQ(switches, (Switches{{"Main", "Shot"}}));
    EXPECT_EQ(started, 0);  // the brain notices the switch at its update
    frames(1);
    EXPECT_EQ(started, 1);
    // With no blend, start and completion arrive in the same frame.
    EXPECT_EQ(completed, 1);
    ExpectNear(seen(), {10, 0, 0});

    controller->SetActive(shot);  // already live: nothing
    frames(1);
    EXPECT_EQ(switches.size(), 1u);
    EXPECT_EQ(started, 1);

    controller->SetActiveMain();
    // Checked without running a frame: this event is raised inside SetActiveMain, unlike the start
    // and complete events. The count was not reset after Build, so 1 also means that building
    // raised none.
    EXPECT_EQ(mainActive, 1);
    EXPECT_EQ(switches.back(), (std::pair<std::string, std::string>{"Shot", "Main"}));
    EXPECT_FALSE(Active(shot));
}

TEST_F(VirtualCameraControllerTest, ABlendShowsTheMidpointHalfwayAndCompletesWhenItEnds) {
    Build(true, 1.0f);
    started = completed = 0;
    controller->SetActive(shot);
    // This first frame only starts the blend at weight 0, so the 1 s of blending is counted from
    // the frames after it.
    frames(1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 0);
    ExpectNear(seen(), {0, 0, 0});  // the blend starts where Main is

    // 5 x 0.1 s of a 1 s linear blend is weight 0.5, halfway between x 0 and x 10.
    frames(5);
    ExpectNear(seen(), {5, 0, 0}, 1e-3f);
    // At 0.9 s the blend is still running; the next frame reaches 1.0 s and completes it.
    frames(4);
    EXPECT_EQ(completed, 0);
    frames(1);
    EXPECT_EQ(completed, 1);
    ExpectNear(seen(), {10, 0, 0}, 1e-3f);
}

// The shot and its return run on real time, so they play out while the game is paused.
TEST_F(VirtualCameraControllerTest, AShotReturnsAfterDelayPlusDurationOfRealTime) {
    Build(true, 0.5f);
    // The controller's timer and the brain's blend keep separate clocks. Without this the blend
    // would stand still at time scale 0 and the completions below would not come.
    brain->ignoreTimeScale = true;
    Eng::Time::SetTimeScale(0.0f);
    started = completed = 0;

    // The return is due 2 + 1 = 3 s after this call.
    controller->SetActive(shot, 2.0f, 1.0f);
    EXPECT_TRUE(Active(shot));
    // One frame to start the blend and five to play its 0.5 s.
    frames(6);
    EXPECT_EQ(completed, 1);  // the blend into the shot has ended
    frames.Seconds(2.3);      // 2.9 s after the switch
    EXPECT_EQ(controller->activeVirtualCamera(), shot);
    // Goes from 2.9 s to 3.1 s, past the 3 s mark with a frame to spare on both sides.
    frames(2);
    EXPECT_EQ(controller->activeVirtualCamera(), main);
    EXPECT_TRUE(Active(main));
    EXPECT_FALSE(Active(shot));
    EXPECT_EQ(switches, (Switches{{"Main", "Shot"}, {"Shot", "Main"}}));
    EXPECT_EQ(mainActive, 1);
    // Long enough for the 0.5 s blend back to Main, which gives the second start and the second
    // completion.
    frames(6);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(completed, 2);
    ExpectNear(seen(), {0, 0, 0}, 1e-3f);
}

TEST_F(VirtualCameraControllerTest, AnySwitchCancelsAPendingReturn) {
    // The lambdas read controller and other through this when called, so they use the objects of
    // the latest Build, although the list is made before the first one.
    const std::vector<std::pair<const char*, std::function<void()>>> switchesDuringShot = {
        {"by id", [this] { controller->SetActive("Other"); }},
        {"another shot", [this] { controller->SetActive(other, 10.0f, 0.0f); }},
    };
    for (const auto& [name, doSwitch] : switchesDuringShot) {
        SCOPED_TRACE(name);
        Build();
        controller->SetActive(shot, 2.0f, 1.0f);
        frames.Seconds(1.0);
        doSwitch();
        // This ends 5 s after the first shot began, well past its return at 3 s, but only 4 s into
        // the second shot, whose own return is due after 10 s. A return that was still pending
        // would therefore show up as Main being live.
        frames.Seconds(4.0);
        EXPECT_EQ(controller->activeVirtualCamera(), other);
        EXPECT_TRUE(Active(other));
        EXPECT_FALSE(Active(shot));
        EXPECT_FALSE(Active(main));
        Unload();
    }
}

TEST_F(VirtualCameraControllerTest, IdsRegisteredTwiceOrMissingAreLoggedAndSkipped) {
    Build();
    Eng::LogCapture log;
    // The id is taken, so the first registration stays and other is not stored under it.
    controller->Add("Shot", other);
    EXPECT_EQ(controller->Get("Shot"), shot);
    EXPECT_EQ(controller->Get("Nope"), nullptr);
    controller->Remove("Nope");
    Eng::SceneObject* target = Eng::SceneObject::Create("Target");
    // A missing id is logged and skipped without stopping the rest of the list, so "Other" still
    // gets its target.
    controller->SetFollow(target->transform(), {"Nope", "Other"});
    EXPECT_EQ(other->follow.Get(), target->transform());
    // Succeeds silently; the three "Nope" messages below come from Get, Remove and SetFollow.
    controller->Remove("Other");
    EXPECT_EQ(log.Messages(Eng::LogType::Error), (std::vector<std::string>{
                                                     "Already have virtual camera with such id: Shot",
                                                     "Does not contain virtual camera with id Nope",
                                                     "Does not contain virtual camera with id Nope",
                                                     "Does not contain virtual camera with id Nope",
                                                 }));
    log.Clear();
    // Logs twice: the lookup by id fails, and the null it yields is then refused as a camera to
    // switch to.
    controller->SetActive("Other");
    EXPECT_EQ(log.Messages(Eng::LogType::Error), (std::vector<std::string>{
                                                     "Does not contain virtual camera with id Other",
                                                     "Can't make a missing virtual camera live.",
                                                 }));
    EXPECT_EQ(controller->activeVirtualCamera(), main);
}

TEST_F(VirtualCameraControllerTest, AMissingCameraOrAMissingMainCameraIsLoggedAndChangesNothing) {
    {
        Build();
        Eng::LogCapture log;
        // The cast picks the overload that takes a camera rather than an id.
        controller->SetActive(static_cast<VirtualCamera*>(nullptr));
        controller->SetActive(nullptr, 1.0f, 0.0f);
        EXPECT_EQ(log.Messages(Eng::LogType::Error),
                  std::vector<std::string>(2, "Can't make a missing virtual camera live."));
        EXPECT_EQ(controller->activeVirtualCamera(), main);
        EXPECT_TRUE(Active(main));
        EXPECT_TRUE(switches.empty());
        // The second half builds a scene called "Game" again, and Unload finds the old one by that
        // name.
        Unload();
    }
    // Opened before Build, so that messages logged while building without a main camera are caught
    // too.
    Eng::LogCapture log;
    Build(false);
    EXPECT_EQ(controller->activeVirtualCamera(), nullptr);
    controller->SetActiveMain();
    // A failed return to Main must not make some other camera live in its place.
    EXPECT_FALSE(Active(shot));
    EXPECT_TRUE(switches.empty());
    EXPECT_EQ(log.Messages(Eng::LogType::Error), (std::vector<std::string>{
                                                     "Does not contain virtual camera with id Main",
                                                     "Does not contain virtual camera with id Main",
                                                     "Can't make a missing virtual camera live.",
                                                 }));
}

}  // namespace
