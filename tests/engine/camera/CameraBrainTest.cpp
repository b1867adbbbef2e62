#include "engine/camera/CameraBrain.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraFraming.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/VectorExpect.h"

namespace Eng {
namespace {

using TestSupport::ExpectNear;
constexpr float kTolerance = 1e-3f;

// A real camera with a brain, and virtual cameras made on demand; frames of 0.1 s.
class CameraBrainTest : public ::testing::Test {
protected:
    Engine engine;
    TestSupport::FrameDriver frames{0.1};
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;

    void SetUp() override {
        SceneObject* o = SceneObject::Create("Main Camera");
        camera = o->AddComponent<Camera>();
        brain = o->AddComponent<CameraBrain>();
        brain->defaultBlend = {Ease::Linear, 0.0f};
    }
    VirtualCamera* Make(const char* name, const Vector3& position, int priority = 10, float fov = 60.0f,
                        float yaw = 0.0f) {
        SceneObject* o = SceneObject::Create(name);
        o->transform()->SetPositionAndRotation(position, Quaternion::Euler(0, yaw, 0));
        auto* v = o->AddComponent<VirtualCamera>();
        v->priority = priority;
        v->lens.fieldOfView = fov;
        return v;
    }
    Vector3 seen() const { return camera->transform()->position(); }
};

TEST_F(CameraBrainTest, TheHighestPriorityEnabledCameraIsLiveAndTheLastEnabledWinsTies) {
    VirtualCamera* a = Make("A", {1, 0, 0});
    VirtualCamera* b = Make("B", {2, 0, 0}, 20);
    frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), b);
    ExpectNear(seen(), {2, 0, 0}, kTolerance);

    b->SetEnabled(false);
    frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), a);

    VirtualCamera* c = Make("C", {3, 0, 0});  // as high as A, enabled after it
    frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), c);

    a->sceneObject()->SetActive(false);
    a->sceneObject()->SetActive(true);  // enabled again: now the latest of the two
    frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), a);

    c->priority = 11;  // priorities are read at every update
    frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), c);
    ExpectNear(seen(), {3, 0, 0}, kTolerance);

    // Without any live camera the real camera stays where it was.
    a->SetEnabled(false);
    c->SetEnabled(false);
    frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), nullptr);
    ExpectNear(seen(), {3, 0, 0}, kTolerance);
}

TEST_F(CameraBrainTest, ABlendTimeOfZeroCutsToTheNewCameraInTheSameFrame) {
    Make("A", {0, 0, 0}, 10, 40);
    frames(2);
    VirtualCamera* b = Make("B", {10, 0, 0}, 10, 80, 90);
    frames(1);
    ExpectNear(seen(), {10, 0, 0}, kTolerance);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 80);
    EXPECT_EQ(camera->transform()->rotation(), b->transform()->rotation());
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->activeBlend(), nullptr);
}

TEST_F(CameraBrainTest, ABlendMovesPoseAndLensAlongItsEaseAndEndsOnTheNewCamera) {
    brain->defaultBlend = {Ease::InQuad, 1.0f};
    VirtualCamera* a = Make("A", {0, 0, 0}, 10, 40);
    frames(1);
    VirtualCamera* b = Make("B", {10, 0, 0}, 10, 80, 90);
    frames(1);  // the switch: the blend starts where A is
    ExpectNear(seen(), {0, 0, 0}, kTolerance);
    ASSERT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->activeBlend()->camA(), a);
    EXPECT_EQ(brain->activeBlend()->camB(), b);
    EXPECT_FLOAT_EQ(brain->activeBlend()->duration(), 1.0f);
    EXPECT_TRUE(brain->IsLive(a));
    EXPECT_TRUE(brain->IsLive(b));

    frames(5);  // halfway in time, a quarter of the way on the in-quad curve
    EXPECT_NEAR(brain->activeBlend()->timeInBlend(), 0.5f, 1e-4f);
    ExpectNear(seen(), {2.5f, 0, 0}, kTolerance);
    EXPECT_NEAR(camera->fieldOfView, 50.0f, 1e-3f);
    EXPECT_NEAR(camera->transform()->eulerAngles().y, 22.5f, 1e-2f);

    frames(5);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FALSE(brain->IsLive(a));
    ExpectNear(seen(), {10, 0, 0}, kTolerance);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 80);
}

TEST_F(CameraBrainTest, AnInterruptedBlendGoesOnFromThePoseItReached) {
    brain->defaultBlend = {Ease::Linear, 1.0f};
    Make("A", {0, 0, 0});
    frames(1);
    VirtualCamera* b = Make("B", {10, 0, 0});
    frames(6);
    ExpectNear(seen(), {5, 0, 0}, kTolerance);

    b->SetEnabled(false);
    Make("C", {25, 0, 0});
    frames(1);  // no jump at the switch
    ExpectNear(seen(), {5, 0, 0}, kTolerance);
    EXPECT_EQ(brain->activeBlend()->camA(), b);
    frames(5);
    ExpectNear(seen(), {15, 0, 0}, kTolerance);
}

TEST_F(CameraBrainTest, TheActivationEventCarriesIncomingThenOutgoingOncePerSwitch) {
    brain->defaultBlend = {Ease::Linear, 0.5f};
    std::vector<std::pair<std::string, std::string>> heard;
    std::vector<float> blendSeen;
    auto nameOf = [](VirtualCamera* c) { return c ? c->name() : std::string("null"); };
    brain->cameraActivatedEvent.AddListener([&](VirtualCamera* in, VirtualCamera* out) {
        heard.emplace_back(nameOf(in), nameOf(out));
        // The blend is set up before the event, so listeners can wait for its end.
        blendSeen.push_back(brain->activeBlend() ? brain->activeBlend()->duration() : 0.0f);
    });

    VirtualCamera* a = Make("A", {0, 0, 0});
    frames(2);
    VirtualCamera* b = Make("B", {1, 0, 0});
    frames(2);
    b->sceneObject()->SetActive(false);
    frames(10);
    (void)a;

    const std::vector<std::pair<std::string, std::string>> expected = {{"A", "null"}, {"B", "A"}, {"A", "B"}};
    EXPECT_EQ(heard, expected);
    // The first camera is a cut; the others blend.
    EXPECT_EQ(blendSeen, (std::vector<float>{0.0f, 0.5f, 0.5f}));
}

// Reads the real camera's x after the behaviours' Update, before their LateUpdate.
class TickProbe : public EngineSystem {
public:
    Camera* camera = nullptr;
    float seenAtTick = 0.0f;
    void Tick() override { seenAtTick = camera->transform()->position().x; }
};

TEST_F(CameraBrainTest, TheBrainMovesTheCameraInThePassItIsGiven) {
    struct Case {
        BrainUpdateMethod method;
        double frame;
        float atTick;   // where the camera is after the Update pass
        float atEnd;    // and after the whole frame
    };
    const Case cases[] = {
        {BrainUpdateMethod::Update, 0.1, 10, 10},
        {BrainUpdateMethod::LateUpdate, 0.1, 0, 10},
        {BrainUpdateMethod::FixedUpdate, 0.02, 10, 10},  // one physics step in the frame
        {BrainUpdateMethod::FixedUpdate, 0.01, 0, 0},    // none yet
    };
    TickProbe probe;
    probe.camera = camera;
    engine.AddSystem(probe);
    VirtualCamera* a = Make("A", {0, 0, 0});
    VirtualCamera* b = Make("B", {10, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method));
        brain->SetUpdateMethod(BrainUpdateMethod::LateUpdate);
        b->SetEnabled(false);
        frames(1);
        ASSERT_EQ(brain->activeVirtualCamera(), a);
        brain->SetUpdateMethod(c.method);
        b->SetEnabled(true);
        frames.Run(c.frame, 1);
        EXPECT_FLOAT_EQ(probe.seenAtTick, c.atTick);
        EXPECT_FLOAT_EQ(seen().x, c.atEnd);
    }
}

TEST_F(CameraBrainTest, BlendsRunOnGameTimeUnlessTheBrainIgnoresTheTimeScale) {
    brain->defaultBlend = {Ease::Linear, 1.0f};
    Make("A", {0, 0, 0});
    frames(1);
    VirtualCamera* b = Make("B", {10, 0, 0});
    frames(1);
    Time::SetTimeScale(0.5f);
    frames(4);
    ExpectNear(seen(), {2, 0, 0}, kTolerance);

    Time::SetTimeScale(0.0f);  // paused: the blend waits
    frames(4);
    ExpectNear(seen(), {2, 0, 0}, kTolerance);
    brain->ignoreTimeScale = true;  // unless it runs in real time
    frames(4);
    ExpectNear(seen(), {6, 0, 0}, kTolerance);
    (void)b;
}

TEST_F(CameraBrainTest, AFollowingCameraStandsBackAlongItsViewAndDampingClosesTheGap) {
    SceneObject* target = SceneObject::Create("Target");
    target->transform()->SetPosition({3, 0, 4});
    VirtualCamera* v = Make("Follower", {0, 0, 0});
    v->transform()->SetRotation(Quaternion::Euler(90, 0, 0));  // looking straight down
    v->follow = target->transform();
    auto* framing = v->sceneObject()->AddComponent<CameraFraming>();
    framing->cameraDistance = 10;
    framing->trackedObjectOffset = {0, 1, 0};
    frames(1);
    ExpectNear(seen(), {3, 11, 4}, kTolerance);

    // 99 % of a jump is made up within the damping time.
    framing->damping = 1.0f;
    target->transform()->SetPosition({13, 0, 4});
    frames(10);
    ExpectNear(seen(), {12.9f, 11, 4}, 2e-3f);

    // Looking at a target turns the camera towards it.
    SceneObject* sight = SceneObject::Create("Sight");
    sight->transform()->SetPosition({12.9f, 11, 14});
    v->lookAt = sight->transform();
    frames(1);
    ExpectNear(camera->transform()->forward(), Vector3::forward, 2e-2f);
}

// What the cameras use of their objects is looked up once, and again after components come or go.
TEST_F(CameraBrainTest, ComponentsAddedOrRemovedAfterTheFirstFramesTakeEffect) {
    SceneObject* target = SceneObject::Create("Target");
    target->transform()->SetPosition({3, 0, 4});
    VirtualCamera* v = Make("Follower", {0, 0, 0}, 10, 45.0f);
    v->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    v->follow = target->transform();
    frames(1);
    ExpectNear(seen(), {0, 0, 0}, kTolerance);  // no framing: its own pose

    auto* framing = v->sceneObject()->AddComponent<CameraFraming>();
    framing->cameraDistance = 10;
    frames(1);
    ExpectNear(seen(), {3, 10, 4}, kTolerance);
    Object::Destroy(framing);
    frames(2);
    ExpectNear(seen(), {0, 0, 0}, kTolerance);

    SceneObject* holder = camera->sceneObject();
    Object::Destroy(camera);
    frames(1);
    auto* replacement = holder->AddComponent<Camera>();
    replacement->fieldOfView = 90.0f;
    frames(1);
    EXPECT_EQ(replacement->fieldOfView, 45.0f) << "the brain drives the camera that is there now";
}

// A settled view is not written again, but whatever changes the camera behind the brain's back
// is put right at the next frame.
TEST_F(CameraBrainTest, ASettledViewIsPutBackAfterTheCameraWasChangedByHand) {
    Make("Only", {1, 2, 3}, 10, 50.0f, 30.0f);
    frames(2);
    const Vector3 position = seen();
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"moved", [&] { camera->transform()->SetPosition({9, 9, 9}); }},
        {"turned", [&] { camera->transform()->SetRotation(Quaternion::Euler(0, 0, 45)); }},
        {"its field of view", [&] { camera->fieldOfView = 90.0f; }},
        {"its clip planes", [&] { camera->nearClipPlane = 2.0f; }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        frames(1);
        ExpectNear(seen(), position, kTolerance);
        ExpectNear(camera->transform()->forward(), Quaternion::Euler(0, 30, 0) * Vector3::forward, kTolerance);
        EXPECT_EQ(camera->fieldOfView, 50.0f);
        EXPECT_EQ(camera->nearClipPlane, LensSettings{}.nearClipPlane);
    }
}

// A virtual camera that stood still keeps its last state; each change of what it is placed from
// reaches the camera at the next frame.
TEST_F(CameraBrainTest, AStillVirtualCameraPassesOnEachChangeOfWhatPlacesIt) {
    VirtualCamera* v = Make("Only", {1, 2, 3}, 10, 50.0f);
    auto* noise = v->sceneObject()->AddComponent<CameraNoise>();
    noise->amplitudeGain = 0.0f;
    SceneObject* target = SceneObject::Create("Target");
    target->transform()->SetPosition({1, 2, 13});
    frames(3);
    struct Case {
        std::string name;
        std::function<void()> change;
        Vector3 position;
        Vector3 forward;
        float fieldOfView;
    };
    const std::vector<Case> cases = {
        {"moved", [&] { v->transform()->SetPosition({4, 5, 6}); }, {4, 5, 6}, {0, 0, 1}, 50.0f},
        {"a wider lens", [&] { v->lens.fieldOfView = 70.0f; }, {4, 5, 6}, {0, 0, 1}, 70.0f},
        {"aimed at a target", [&] { v->lookAt = target->transform(); }, {4, 5, 6}, Vector3(-3, -3, 7).normalized(), 70.0f},
        {"the target moved", [&] { target->transform()->SetPosition({4, 5, 0}); }, {4, 5, 6}, {0, 0, -1}, 70.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        frames(2);
        ExpectNear(seen(), c.position, kTolerance);
        ExpectNear(camera->transform()->forward(), c.forward, kTolerance);
        EXPECT_EQ(camera->fieldOfView, c.fieldOfView);
    }
    v->lookAt = nullptr;
    v->transform()->SetRotation(Quaternion::identity);
    frames(1);
    const Vector3 still = seen();
    noise->amplitudeGain = 1.0f;
    noise->positionAmplitude = {1, 1, 1};
    frames(1);
    EXPECT_GT((seen() - still).magnitude(), 1e-4f) << "a shake that starts moves the camera";
}

}  // namespace
}  // namespace Eng
