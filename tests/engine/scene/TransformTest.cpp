/*
 * Checks the arithmetic of transforms, the parent and child links between them, and the world
 * poses kept between reads. A world position is built by going up the parent chain, where each
 * level scales, then turns, then moves the point, and the inverse calls undo this. Results that
 * pass through rotations are compared with Near, since sines and cosines are rounded, while names,
 * indices and versions must match exactly. The engine owns the objects, so the raw pointers that
 * Make returns are never freed here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace {

using Eng::Quaternion;
using Eng::Vector3;

// Passes when the distance between the two vectors is under 1e-4, so the errors of all three axes
// count together.
MATCHER_P(Near, expected, "") {
    return (arg - expected).magnitude() < 1e-4f;
}

class TransformTest : public ::testing::Test {
protected:
    // Without a parent the object becomes a root in the active scene.
    Eng::Transform* Make(const char* name, Eng::Transform* parent = nullptr) {
        return (parent ? Eng::SceneObject::Create(name, parent) : Eng::SceneObject::Create(name))->transform();
    }
    std::vector<std::string> ChildNames(Eng::Transform* t) {
        std::vector<std::string> out;
        for (int i = 0; i < t->childCount(); ++i) out.push_back(t->GetChild(i)->name());
        return out;
    }
    Eng::Engine engine;
};

TEST_F(TransformTest, WorldPoseComposesScaleRotationAndPosition) {
    auto* parent = Make("Parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    auto* child = Make("Child", parent);
    child->SetLocalPosition({0, 0, 1});

    // Forward (z) turned 90° about y points along +x; doubled by the parent's scale.
    EXPECT_THAT(child->position(), Near(Vector3(12, 0, 0)));
    EXPECT_THAT(child->forward(), Near(Vector3(1, 0, 0)));
    // Scales multiply down the chain: the parent's 2 times the child's 1.
    EXPECT_THAT(child->lossyScale(), Near(Vector3(2, 2, 2)));
    // (12, 0, 0) less the parent's position is (2, 0, 0). Turned back it is (0, 0, 2), and halved
    // it is (0, 0, 1).
    EXPECT_THAT(parent->InverseTransformPoint(child->position()), Near(Vector3(0, 0, 1)));
    // A direction is only turned. A vector is turned and scaled, which gives 2 on the next line.
    // Neither takes the parent's position.
    EXPECT_THAT(parent->TransformDirection({0, 0, 1}), Near(Vector3(1, 0, 0)));
    EXPECT_THAT(parent->TransformVector({0, 0, 1}), Near(Vector3(2, 0, 0)));
    EXPECT_THAT(parent->InverseTransformVector({2, 0, 0}), Near(Vector3(0, 0, 1)));

    // Less the parent's position this is (0, 4, 0). The turn about y leaves it alone and the scale
    // halves it, so the local position is (0, 2, 0).
    child->SetPosition({10, 4, 0});
    EXPECT_THAT(child->localPosition(), Near(Vector3(0, 2, 0)));
    // Sets the world rotation, so the local one has to cancel the parent's 90° turn.
    child->SetRotation(Quaternion::identity);
    EXPECT_THAT(child->forward(), Near(Vector3(0, 0, 1)));
}

TEST_F(TransformTest, NonUniformScaleRoundTripsExactly) {
    auto* a = Make("A");
    a->SetLocalScale({1, 3, 0.5f});
    a->SetLocalRotation(Quaternion::Euler(30, 45, 10));
    auto* b = Make("B", a);
    // A turned child under an uneven scale is sheared, which no single rotation and scale can
    // express. An inverse made from rotation and lossyScale alone would not bring the point back.
    b->SetLocalRotation(Quaternion::Euler(0, 0, 60));
    b->SetLocalScale({2, 1, 1});
    const Vector3 p(0.3f, -1.2f, 4.0f);
    EXPECT_THAT(b->InverseTransformPoint(b->TransformPoint(p)), Near(p));
}

// World poses are kept between reads: every change that moves a descendant must show at once.
TEST_F(TransformTest, AWorldPoseReadBeforeAChangeFollowsTheChange) {
    struct Case {
        const char* name;
        // Each change is handed all three transforms and uses the ones it needs.
        std::function<void(Eng::Transform& grandparent, Eng::Transform& parent, Eng::Transform& other)> change;
    };
    const std::vector<Case> cases = {
        {"grandparent moved", [](auto& g, auto&, auto&) { g.SetLocalPosition({0, 5, 0}); }},
        {"grandparent turned", [](auto& g, auto&, auto&) { g.SetLocalRotation(Quaternion::Euler(0, 0, 90)); }},
        {"parent scaled", [](auto&, auto& p, auto&) { p.SetLocalScale({3, 3, 3}); }},
        {"parent moved under another", [](auto&, auto& p, auto& o) { p.SetParent(&o, false); }},
        {"parent moved to the root", [](auto&, auto& p, auto&) { p.SetParent(nullptr, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case builds its own tree, so that no change carries over into the next.
        auto* grandparent = Make("Grandparent");
        grandparent->SetLocalPosition({10, 0, 0});
        auto* parent = Make("Parent", grandparent);
        parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
        auto* other = Make("Other");
        other->SetLocalPosition({0, 0, -7});
        auto* child = Make("Child", parent);
        child->SetLocalPosition({0, 0, 1});
        (void)child->position();  // read, and kept
        (void)child->rotation();

        c.change(*grandparent, *parent, *other);
        // The pose worked out again from the local values up the chain.
        Vector3 expected = child->localPosition();
        Quaternion rotation = child->localRotation();
        // For "grandparent moved" the child's (0, 0, 1) is turned by the parent to (1, 0, 0), then
        // the grandparent's new position makes it (1, 5, 0). A stale pose would still read (11, 0,
        // 0).
        for (Eng::Transform* t = child->parent(); t; t = t->parent()) {
            expected = t->localPosition() + t->localRotation() * Vector3::Scale(t->localScale(), expected);
            // The outer rotation goes on the left, since it applies after the inner ones.
            rotation = t->localRotation() * rotation;
        }
        EXPECT_THAT(child->position(), Near(expected));
        // Compares where forward ends up, because a quaternion and its negative are the same turn
        // with different components.
        EXPECT_THAT(child->rotation() * Vector3(0, 0, 1), Near(rotation * Vector3(0, 0, 1)));
    }
}

// A write of the value a transform already holds is no change: caches of poses stay valid.
TEST_F(TransformTest, WritingTheSamePoseChangesNoVersion) {
    auto* t = Make("T");
    t->SetLocalPosition({1, 2, 3});
    t->SetLocalRotation(Quaternion::Euler(10, 20, 30));
    t->SetLocalScale({2, 2, 2});
    // Taken after the first writes, which do change the pose. The second version is shared by all
    // transforms, so it would also show a change elsewhere.
    const std::uint64_t own = t->poseVersion(), any = Eng::Transform::anyPoseVersion();
    t->SetLocalPosition({1, 2, 3});
    t->SetLocalRotation(Quaternion::Euler(10, 20, 30));
    t->SetLocalScale({2, 2, 2});
    // A root's world position equals its local one, so this writes back the very same numbers.
    t->SetPosition(t->position());
    EXPECT_EQ(t->poseVersion(), own);
    EXPECT_EQ(Eng::Transform::anyPoseVersion(), any);

    t->SetLocalPosition({1, 2, 4});
    // Only growth is checked, so a version may rise by more than one for a change.
    EXPECT_GT(t->poseVersion(), own);
    EXPECT_GT(Eng::Transform::anyPoseVersion(), any);
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalPose) {
    auto* parent = Make("Parent");
    parent->SetLocalPosition({5, 0, 0});
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    auto* kept = Make("Kept");
    kept->SetLocalPosition({1, 2, 3});
    auto* local = Make("Local");
    local->SetLocalPosition({1, 2, 3});

    // Keeping the world pose means new local values: under a parent scaled by 2, a world scale of
    // 1 needs a local scale of 0.5.
    kept->SetParent(parent, true);
    EXPECT_THAT(kept->position(), Near(Vector3(1, 2, 3)));
    EXPECT_THAT(kept->forward(), Near(Vector3(0, 0, 1)));
    EXPECT_THAT(kept->lossyScale(), Near(Vector3(1, 1, 1)));

    // The local numbers stay, so the object jumps in the world: (1, 2, 3) doubled is (2, 4, 6),
    // turned (6, 4, -2), and moved (11, 4, -2).
    local->SetParent(parent, false);
    EXPECT_THAT(local->localPosition(), Near(Vector3(1, 2, 3)));
    EXPECT_THAT(local->position(), Near(parent->TransformPoint({1, 2, 3})));

    // Without the second argument the world pose is kept, so the local position of the new root
    // equals its old world position.
    kept->SetParent(nullptr);
    EXPECT_THAT(kept->localPosition(), Near(Vector3(1, 2, 3)));
    EXPECT_EQ(kept->parent(), nullptr);
}

TEST_F(TransformTest, LookAtTurnsForwardToTheTarget) {
    auto* eye = Make("Eye");
    eye->SetPosition({0, 0, 0});
    // The target is straight behind, which takes a half turn. The up check makes sure that it goes
    // about y and doesn't leave the eye upside down.
    eye->LookAt(Vector3(0, 0, -5));
    EXPECT_THAT(eye->forward(), Near(Vector3(0, 0, -1)));
    EXPECT_THAT(eye->up(), Near(Vector3(0, 1, 0)));
    const Quaternion before = eye->rotation();
    eye->LookAt(Vector3(0, 0, 0));  // no direction: unchanged
    EXPECT_EQ(eye->rotation(), before);
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndSiblingIndicesMove) {
    auto* root = Make("Root");
    auto* a = Make("A", root);
    Make("B", root);
    auto* c = Make("C", root);
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"A", "B", "C"}));
    c->SetSiblingIndex(0);
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"C", "A", "B"}));
    c->SetAsLastSibling();
    // An index past the end is clamped to the last place, so the order goes from A, B, C to B, C,
    // A.
    a->SetSiblingIndex(99);
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_EQ(a->GetSiblingIndex(), 2);
    EXPECT_EQ(a->root(), root);
    EXPECT_TRUE(a->IsChildOf(root));
    // A transform counts as a child of itself.
    EXPECT_TRUE(a->IsChildOf(a));
    EXPECT_FALSE(root->IsChildOf(a));
}

TEST_F(TransformTest, RefusesCyclesAndBadIndices) {
    Eng::LogCapture log;
    auto* root = Make("Root");
    auto* child = Make("Child", root);
    // This would close a loop that walks up the parents could never leave. The call is refused and
    // both links stay as they were.
    root->SetParent(child);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(child->parent(), root);
    // Root has one child, so only index 0 is valid. Others give null and an error rather than an
    // exception.
    EXPECT_EQ(root->GetChild(3), nullptr);
    EXPECT_THAT(log.Messages(Eng::LogType::Error),
                ::testing::ElementsAre("Cannot make 'Root' a child of itself or of one of its descendants.",
                                       "Transform child out of bounds: 3"));
}

TEST_F(TransformTest, ReparentingMovesTheObjectBetweenScenes) {
    Eng::Scene* other = engine.CreateScene("Other");
    auto* there = Eng::SceneObject::Create("There", *other);
    auto* here = Make("Here");
    // An object belongs to its parent's scene, so it stops being a root of the active scene, which
    // is left empty.
    here->SetParent(there->transform());
    EXPECT_EQ(here->sceneObject()->scene(), other);
    EXPECT_EQ(engine.activeScene()->rootCount(), 0);
}

}  // namespace
