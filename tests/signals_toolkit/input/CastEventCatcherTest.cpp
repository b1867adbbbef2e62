/*
 * Checks the casters that turn pointer events of an EventCatcher into physics casts from a camera.
 * Each test places boxes, constructs a caster from the fixture's camera and catcher, subscribes
 * with a length and perhaps a layer mask, then calls the catcher's pointer methods directly. A
 * CastCallback receives the nearest hit and is not called on a miss, while a CastAllCallback
 * receives a buffer with a hit count and is called even when that count is zero.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "signals_toolkit/input/CastEventCatcher.h"
#include "signals_toolkit/input/EventCatcher.h"

namespace OrvikCore::Tools {
namespace {

using Eng::PointerEventData;
using Eng::RaycastHit;
using Eng::Vector2;
using Eng::Vector3;

// The camera at (0, 0, -20) looks along +z; a touch at the screen's centre casts along the z axis.
class CastEventCatcherTest : public ::testing::Test {
protected:
    Eng::Engine engine;
    EventCatcher* catcher = nullptr;
    Eng::Camera* camera = nullptr;

    void SetUp() override {
        // Fixes the screen centre at (540, 960), which Down uses as its default position.
        Eng::Screen::SetSize(1080, 1920);
        auto* canvas = Eng::SceneObject::Create("Canvas");
        canvas->AddComponent<Eng::RectTransform>();
        canvas->AddComponent<Eng::Canvas>();
        auto* o = Eng::SceneObject::Create("Catcher", canvas->transform());
        o->AddComponent<Eng::RectTransform>();
        catcher = o->AddComponent<EventCatcher>();
        auto* cam = Eng::SceneObject::Create("Camera");
        cam->transform()->SetPosition({0, 0, -20});
        camera = cam->AddComponent<Eng::Camera>();
    }
    // The box is centred on the given point, so with the default size its near face lies half a
    // unit closer to the camera.
    static void Box(const std::string& name, Vector3 at, int layer = 0, Vector3 size = {1, 1, 1}) {
        auto* o = Eng::SceneObject::Create(name);
        o->SetLayer(layer);
        o->transform()->SetPosition(at);
        o->AddComponent<Eng::BoxCollider>()->size = size;
    }
    void Down(Vector2 screen = {540, 960}) {
        PointerEventData e;
        e.pointerId = 0;
        e.position = screen;
        catcher->OnPointerDown(e);
    }
};

TEST_F(CastEventCatcherTest, SingleHitsTakeTheNearestColliderOnTheMaskWithinTheLength) {
    // All three boxes stand on one ray, nearest first, so each expected name shows which boxes the
    // mask let the cast pass through.
    Box("Ignored", {0, 0, -5}, 2);
    Box("Near", {0, 0, 0});
    Box("Far", {0, 0, 10}, 6);
    RayCastEventCatcher caster;
    caster.Construct(camera, catcher);

    // A mask has one bit per layer: 1 << 6 admits only layer 6, so the cast passes Near and
    // reports Far. Near's front face is at z -0.5, 19.5 units from the camera at z -20, so a
    // length of 19 ends before it.
    struct Case {
        const char* name;
        std::optional<int> mask;  // none: the form without a mask
        float length;
        const char* expected;  // null: no call
    } cases[] = {
        {"layer-less form skips layer 2", std::nullopt, 100, "Near"},
        {"layer 2 alone", 1 << 2, 100, "Ignored"},
        {"the far box's layer", 1 << 6, 100, "Far"},
        {"a mask with nothing on it", 1 << 9, 100, nullptr},
        {"too short to reach", std::nullopt, 19, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> hits;
        const auto record = [&](const RaycastHit& hit) { hits.push_back(hit.collider->name()); };
        // The explicit CastCallback type selects the single-hit form of OnDown.
        const auto handle = c.mask ? caster.OnDown(c.length, *c.mask, CastEventCatcher::CastCallback(record))
                                   : caster.OnDown(c.length, CastEventCatcher::CastCallback(record));
        Down();
        // The caster is shared by all cases, so each subscription has to end before the next case
        // presses again.
        handle->Off();
        if (c.expected) EXPECT_EQ(hits, std::vector<std::string>{c.expected});
        else EXPECT_TRUE(hits.empty());
    }
}

TEST_F(CastEventCatcherTest, AllHitsShareOneTwentyEntryBufferAndAlwaysReport) {
    // Rows stand at z 0, 2, 4 up to 48, all within the length of 200 and five more than the buffer
    // holds.
    for (int i = 0; i < 25; ++i) Box("Row" + std::to_string(i), {0, 0, 2.0f * i});
    // These stand in front of the rows at z -10, -8 and -6, on the layer that the form without a
    // mask skips.
    for (int i = 0; i < 3; ++i) Box("Hidden" + std::to_string(i), {0, 0, -10.0f + 2.0f * i}, 2);
    RayCastEventCatcher caster;
    caster.Construct(camera, catcher);

    std::vector<int> counts;
    // Addresses of the vectors the two callbacks were given, compared below to show that both
    // casts use one buffer.
    const std::vector<RaycastHit>* seen[2] = {nullptr, nullptr};
    bool sawHidden = false;
    const auto first = caster.OnDown(200, CastEventCatcher::CastAllCallback([&](const std::vector<RaycastHit>& hits, int n) {
        counts.push_back(n);
        seen[0] = &hits;
        // Only the first n entries belong to the current cast. The rfind call with position 0
        // tests for a name that begins with Hidden.
        for (int i = 0; i < n; ++i) sawHidden = sawHidden || hits[i].collider->name().rfind("Hidden", 0) == 0;
    }));
    const auto second = caster.OnDown(200, 1 << 2, CastEventCatcher::CastAllCallback([&](const std::vector<RaycastHit>& hits, int n) {
        counts.push_back(n);
        seen[1] = &hits;
    }));
    Down();
    EXPECT_EQ(counts, (std::vector<int>{20, 3}));  // 25 in line, cut to the buffer
    EXPECT_EQ(seen[0], seen[1]);
    // The size stays 20 although the second cast reported only 3 hits, so a callback must go by
    // the count and not by the vector's size.
    EXPECT_EQ(seen[0]->size(), 20u);
    EXPECT_FALSE(sawHidden);

    // Nothing under the pointer: still called, with zero.
    counts.clear();
    Down({10, 10});
    EXPECT_EQ(counts, (std::vector<int>{0, 0}));

    // Ended subscriptions hear nothing more.
    first->Off();
    second->Off();
    counts.clear();
    Down();
    EXPECT_TRUE(counts.empty());
}

TEST_F(CastEventCatcherTest, TheSphereVariantReachesBesideTheRayAndEachSignalHasItsForm) {
    Box("Beside", {1.2f, 0, 0});  // its near edge 0.7 off the ray's line
    RayCastEventCatcher ray;
    ray.Construct(camera, catcher);
    // A radius of 1 covers the 0.7 gap to the box, which the thin ray misses.
    SphereCastEventCatcher sphere(1.0f);
    sphere.Construct(camera, catcher);
    std::vector<std::string> log;
    // Must never log: a single-hit callback is not called when its cast finds nothing.
    ray.OnDown(100, CastEventCatcher::CastCallback([&](const RaycastHit&) { log.push_back("ray"); }));
    sphere.OnUp(100, CastEventCatcher::CastCallback([&](const RaycastHit& h) { log.push_back("up " + h.collider->name()); }));
    sphere.OnDrag(100, CastEventCatcher::CastAllCallback([&](const std::vector<RaycastHit>&, int n) {
        log.push_back("drag " + std::to_string(n));
    }));
    Down();
    PointerEventData e;
    e.pointerId = 0;
    e.position = {540, 960};
    catcher->OnDrag(e);
    catcher->OnPointerUp(e);
    // The entries follow the order of the events, drag then up, although up was subscribed first.
    EXPECT_EQ(log, (std::vector<std::string>{"drag 1", "up Beside"}));
}

}  // namespace
}  // namespace OrvikCore::Tools
