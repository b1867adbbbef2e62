/*
 * Checks the transform helpers: destroying, moving and finding children, measuring bounds,
 * shifting pivots, scaling around a point and facing a camera. Hierarchies are built from numbered
 * children or from boxes with known local bounds, so expected values can be worked out by hand.
 * Several helpers alter a transform while they work, so tests also read back the pose or the
 * children's world positions afterwards. Destroyed children leave at the next engine.Step, and
 * child lists are compared after it.
 */
#include "signals_toolkit/utils/ChildrenNamed.h"
#include "signals_toolkit/utils/TransformExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/VectorExpect.h"

namespace OrvikCore::Tools {
namespace {

using Eng::Bounds;
using Eng::SceneObject;
using Eng::Transform;
using Eng::Vector3;

// Carries no data; it serves as the type by which DestroyAllChildren picks its candidates.
class Marker : public Eng::Component {};

using TestSupport::ExpectNear;

class TransformExtensionsTest : public ::testing::Test {
protected:
    Eng::Engine engine;

    // Children are named c0, c1 and so on in sibling order, so the names left over show which ones
    // a call spared.
    SceneObject* WithChildren(int n) {
        SceneObject* root = SceneObject::Create("Root");
        for (int i = 0; i < n; ++i) SceneObject::Create("c" + std::to_string(i), root->transform());
        return root;
    }
    static std::vector<std::string> ChildNames(const Transform& t) {
        std::vector<std::string> names;
        for (int i = 0; i < t.childCount(); ++i) names.push_back(t.GetChild(i)->name());
        return names;
    }
    // A renderer with a local box of `size` around `center` on a new child at `localPosition`.
    static Eng::Renderer* Box(Transform* parent, Vector3 localPosition, Vector3 size, Vector3 center = {}) {
        SceneObject* o = SceneObject::Create("Box", parent);
        o->transform()->SetLocalPosition(localPosition);
        auto* r = o->AddComponent<Eng::Renderer>();
        r->localBounds = Bounds(center, size);
        return r;
    }
};

TEST_F(TransformExtensionsTest, DestroyAllChildrenKeepsWhatEachFormSpares) {
    SceneObject* a = WithChildren(5);
    // The number is how many children to keep from the front: 2 of 5 leaves c0 and c1.
    TransformExtensions::DestroyAllChildren(*a->transform(), 2);

    SceneObject* b = WithChildren(4);
    Transform* bt = b->transform();
    TransformExtensions::DestroyAllChildren(*bt, std::vector<SceneObject*>{bt->GetChild(1)->sceneObject(),
                                                                           bt->GetChild(3)->sceneObject()});

    SceneObject* c = WithChildren(3);
    TransformExtensions::DestroyAllChildren(*c->transform(), c->transform()->GetChild(2)->sceneObject());

    // Only children with a Marker are candidates; c2's is spared.
    SceneObject* d = WithChildren(3);
    Transform* dt = d->transform();
    dt->GetChild(0)->sceneObject()->AddComponent<Marker>();
    Marker* kept = dt->GetChild(2)->sceneObject()->AddComponent<Marker>();
    // c0 has a Marker and is not spared, so it alone goes; c1 survives because it has none.
    TransformExtensions::DestroyAllChildren<Marker>(*dt, std::vector<Marker*>{kept});

    engine.Step(0.02);  // destruction takes effect at the end of the frame
    EXPECT_EQ(ChildNames(*a->transform()), (std::vector<std::string>{"c0", "c1"}));
    EXPECT_EQ(ChildNames(*bt), (std::vector<std::string>{"c1", "c3"}));
    EXPECT_EQ(ChildNames(*c->transform()), (std::vector<std::string>{"c2"}));
    EXPECT_EQ(ChildNames(*dt), (std::vector<std::string>{"c1", "c2"}));
}

TEST_F(TransformExtensionsTest, BoundsAreMeasuredUnrotatedAroundThePivotAndThePoseComesBack) {
    SceneObject* root = SceneObject::Create("Root");
    Transform* t = root->transform();
    // With no renderers below it the result is the default bounds.
    EXPECT_EQ(TransformExtensions::CalculateBounds(*t), Bounds());

    Eng::Renderer* body = Box(t, {0, 1, 0}, {2, 2, 4});
    Eng::Renderer* hat = Box(t, {0, 3, 0}, {1, 2, 1});
    // The body covers y 0..2 and the hat y 2..4. The body is the larger in x and z, so together
    // they make 2 x 4 x 4 around y 2.
    const Bounds upright = TransformExtensions::CalculateBounds(*t);
    ExpectNear(upright.center, {0, 2, 0});
    ExpectNear(upright.size(), {2, 4, 4});

    t->SetPosition({10, 0, -5});
    t->SetRotation(Eng::Quaternion::Euler(0, 90, 0));
    t->SetLocalScale({2, 2, 2});
    // The bounds are relative to the pivot and ignore the rotation but keep the scale, so each
    // upright number doubles. Had the quarter turn been left in, x and z would have swapped to 8
    // and 4.
    const Bounds moved = TransformExtensions::CalculateBounds(*t);
    ExpectNear(moved.center, {0, 4, 0});
    ExpectNear(moved.size(), {4, 8, 8});
    ExpectNear(t->position(), {10, 0, -5});
    ExpectNear(t->eulerAngles(), {0, 90, 0});

    // Excluding everything leaves an empty box and the object where it was.
    EXPECT_EQ(TransformExtensions::CalculateBounds(*t, std::vector<Eng::Renderer*>{body, hat}), Bounds());
    ExpectNear(t->position(), {10, 0, -5});

    // Particle renderers only count without the flag; inactive children never.
    t->SetLocalScale({1, 1, 1});
    Box(t, {0, 10, 0}, {1, 1, 1})->isParticleSystem = true;
    Box(t, {0, -10, 0}, {1, 1, 1})->sceneObject()->SetActive(false);
    // Without the particle box the hat's top at 4 is the highest point; with it, 10 + 0.5. The
    // inactive box would have pulled the minimum down to -10.5.
    EXPECT_NEAR(TransformExtensions::CalculateBounds(*t, true).max().y, 4.0f, 1e-4f);
    EXPECT_NEAR(TransformExtensions::CalculateBounds(*t, false).max().y, 10.5f, 1e-4f);
    EXPECT_NEAR(TransformExtensions::CalculateBounds(*t, false).min().y, 0.0f, 1e-4f);
}

TEST_F(TransformExtensionsTest, BoundsWithTransformsStartAtTheWorldPosition) {
    SceneObject* root = SceneObject::Create("Root");
    root->transform()->SetPosition({5, 0, 0});
    Box(root->transform(), {0, 1, 0}, {2, 2, 2});
    const Bounds b = TransformExtensions::CalculateBoundsWithTransforms(*root->transform());
    // The box is measured from the pivot, x -1..1, but the bounds start from the world position, x
    // 5. Their union runs from -1 to 5.
    EXPECT_NEAR(b.min().x, -1.0f, 1e-4f);
    EXPECT_NEAR(b.max().x, 5.0f, 1e-4f);
    EXPECT_NEAR(b.max().y, 2.0f, 1e-4f);

    // The list form: rotation undone, each world position taken off the running centre.
    SceneObject* other = SceneObject::Create("Other");
    other->transform()->SetPosition({0, 0, 3});
    other->transform()->SetRotation(Eng::Quaternion::Euler(0, 45, 0));
    Box(other->transform(), {}, {2, 2, 2});
    const Bounds list = TransformExtensions::CalculateBounds(std::vector<Transform*>{root->transform(), other->transform()});
    // Repeats the expected steps one by one. Each subtraction shifts all that has been gathered so
    // far, so the order of the list matters. The second box stays 2 wide because its 45 degree
    // turn is undone; turned, it would span about 2.83.
    Bounds expected;
    expected.Encapsulate(Bounds({5, 1, 0}, {2, 2, 2}));
    expected.center -= Vector3(5, 0, 0);
    expected.Encapsulate(Bounds({0, 0, 3}, {2, 2, 2}));
    expected.center -= Vector3(0, 0, 3);
    ExpectNear(list.center, expected.center);
    ExpectNear(list.size(), expected.size());
    ExpectNear(other->transform()->eulerAngles(), {0, 45, 0});
}

TEST_F(TransformExtensionsTest, MovingThePivotLeavesTheChildrenInPlace) {
    SceneObject* root = WithChildren(2);
    Transform* t = root->transform();
    t->SetRotation(Eng::Quaternion::Euler(0, 30, 0));
    t->GetChild(0)->SetLocalPosition({1, 0, 0});
    t->GetChild(1)->SetLocalPosition({3, 0, 2});
    // World positions are taken before the move. The root's 30 degree turn makes local and world
    // offsets differ, so a shift applied in the wrong space would show.
    const Vector3 w0 = t->GetChild(0)->position(), w1 = t->GetChild(1)->position();
    TransformExtensions::PivotTo(*t, {4, 1, 4});
    ExpectNear(t->position(), {4, 1, 4});
    ExpectNear(t->GetChild(0)->position(), w0);
    ExpectNear(t->GetChild(1)->position(), w1);

    SceneObject* boxed = SceneObject::Create("Boxed");
    boxed->transform()->SetPosition({1, 0, 0});
    Box(boxed->transform(), {2, 0, 0}, {1, 1, 1});
    TransformExtensions::MovePivotToBoundsCenter(*boxed->transform());
    // The box's centre is at 1 + 2 = 3 in the world. The pivot goes there and the child stays, so
    // the child's local offset becomes zero.
    ExpectNear(boxed->transform()->position(), {3, 0, 0});
    ExpectNear(boxed->transform()->GetChild(0)->position(), {3, 0, 0});
}

TEST_F(TransformExtensionsTest, ScalingAroundAPivotMovesThePositionWithTheScale) {
    Transform* t = SceneObject::Create("T")->transform();
    t->SetLocalPosition({3, 1, 0});
    // The offset from the pivot is multiplied by the factor: x is 1 + (3 - 1) * 2 = 5, while y
    // lies on the pivot and stays at 1.
    TransformExtensions::ScaleAroundRelative(*t, {1, 1, 0}, {2, 3, 1});
    ExpectNear(t->localPosition(), {5, 1, 0});
    ExpectNear(t->localScale(), {2, 3, 1});

    // This form takes the scale to end with, not a factor. In x the ratio is 4 / 2 = 2, giving 1 +
    // (5 - 1) * 2 = 9; in y it is 3 / 3 = 1.
    TransformExtensions::ScaleAround(*t, {1, 1, 0}, {4, 3, 1});
    ExpectNear(t->localPosition(), {9, 1, 0});
    ExpectNear(t->localScale(), {4, 3, 1});

    // From a zero scale there is no ratio: that component of the position stays (and stays finite).
    t->SetLocalScale({0, 1, 1});
    TransformExtensions::ScaleAround(*t, {0, 0, 0}, {2, 1, 1});
    ExpectNear(t->localPosition(), {9, 1, 0});
}

TEST_F(TransformExtensionsTest, ResetsMovesFindsAndBillboards) {
    SceneObject* root = WithChildren(0);
    Transform* t = root->transform();
    for (const char* name : {"Wheel", "WheelFront", "Door", "Wheel"}) SceneObject::Create(name, t);
    // Exact search wants the whole name, partial search accepts it anywhere in the name, so
    // RearWheel matches as well as WheelFront. Indices are compared because two children share a
    // name.
    const ChildrenNamed exact = TransformExtensions::FindAll(*t, "Wheel", false);
    const ChildrenNamed partial = TransformExtensions::FindAll(*t, "Wheel", true);
    SceneObject::Create("RearWheel", t);  // found: the sequence is walked when iterated
    std::vector<int> exactAt, partialAt;
    for (Transform* c : exact) exactAt.push_back(c->GetSiblingIndex());
    for (Transform* c : partial) partialAt.push_back(c->GetSiblingIndex());
    EXPECT_EQ(exactAt, (std::vector<int>{0, 3}));
    EXPECT_EQ(partialAt, (std::vector<int>{0, 1, 3, 4}));

    Transform* door = t->GetChild(2);
    door->SetLocalPosition({1, 2, 3});
    door->SetLocalEulerAngles({10, 20, 30});
    door->SetLocalScale({2, 2, 2});
    TransformExtensions::Reset(*door);
    ExpectNear(door->localPosition(), Vector3::zero);
    ExpectNear(door->localEulerAngles(), Vector3::zero);
    ExpectNear(door->localScale(), Vector3::one);

    // Moved last first: keeping world positions, landing in reverse order.
    t->SetPosition({0, 5, 0});
    Transform* target = SceneObject::Create("Target")->transform();
    target->SetPosition({-3, 0, 0});
    // The children are Wheel, WheelFront, Door, Wheel and RearWheel, so Door is in the middle and
    // keeps index 2 when the order is reversed. It was reset to local zero and so stood at its
    // parent's (0, 5, 0), where it must remain under the target at x -3.
    TransformExtensions::MoveAllChildren(*t, target);
    EXPECT_EQ(t->childCount(), 0);
    ASSERT_EQ(target->childCount(), 5);
    EXPECT_EQ(target->GetChild(0)->name(), "RearWheel");
    ExpectNear(target->GetChild(2)->position(), {0, 5, 0});

    auto* camera = SceneObject::Create("Camera")->AddComponent<Eng::Camera>();
    camera->transform()->SetRotation(Eng::Quaternion::Euler(40, 10, 0));
    // The object takes over the camera's own axes and does not turn towards the camera's position,
    // so forward and up must both match.
    TransformExtensions::BillboardView(*door, *camera);
    ExpectNear(door->forward(), camera->transform()->forward());
    ExpectNear(door->up(), camera->transform()->up());
}

}  // namespace
}  // namespace OrvikCore::Tools
