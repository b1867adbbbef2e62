/*
 * These tests cover arrangers that place children by count and settings alone, without looking at
 * their size: on a circle, in a grid, along a line, or by random offsets from the pose they
 * already have. A helper makes the parent and its children, a subclass sets the protected fields,
 * and Validate then writes the local poses that the tests read back. The random cases either
 * replay the generator from the same seed or check ranges over several rounds.
 */
#include "game_framework/arrangers/CircleArrangeChildren.h"
#include "game_framework/arrangers/GridArrangeChildren.h"
#include "game_framework/arrangers/LineArrangeChildren.h"
#include "game_framework/arrangers/RandomTrsOffsetForChildren.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/VectorExpect.h"

using namespace OrvikCore::Game;
using Eng::Vector3;

namespace {

using TestSupport::ExpectNear;

std::vector<Vector3> LocalPositions(const Eng::Transform* t) {
    std::vector<Vector3> out;
    for (int i = 0; i < t->childCount(); ++i) out.push_back(t->GetChild(i)->localPosition());
    return out;
}

template <class T>
T* WithChildren(int count, Vector3 at = {}) {
    Eng::SceneObject* o = Eng::SceneObject::Create("Arranger");
    o->transform()->SetPosition(at);
    for (int i = 0; i < count; ++i) {
        Eng::SceneObject* c = Eng::SceneObject::Create("Child", o->transform());
        // The far-off starting position makes a child that the arranger leaves alone easy to tell
        // from one placed at the origin.
        c->transform()->SetLocalPosition({100, 100, 100});
    }
    // The component comes last, when the children exist. Callers still have to set its fields
    // before they call Validate.
    return o->AddComponent<T>();
}

struct Circle : CircleArrangeChildren {
    Circle& Radius(float r) { return _radius = r, *this; }
    Circle& Offset(Vector3 o) { return _offset = o, *this; }
    Circle& AngleOffset(float a) { return _angleOffset = a, *this; }
    // A fixed step takes effect once equal steps are off, so the two are set together. EqualSteps
    // turns the mode back on and leaves the step and the reverse flag as they were.
    Circle& Steps(float step, bool reverse) { return _equalStep = false, _step = step, _reverse = reverse, *this; }
    Circle& EqualSteps() { return _equalStep = true, *this; }
    Circle& AlignTo(Align a) { return _align = a, *this; }
    Circle& Jiggle(Vector3 offset, Vector3 angles) { return _offsetJiggle = offset, _anglesJiggle = angles, *this; }
};

class ArrangersTest : public ::testing::Test {
protected:
    Eng::Engine engine;
};

// Child i sits at radius times (sin, 0, cos) of its angle, which runs from +z toward +x. Four
// equal steps are 90 degrees each, so child 1 is at (1, 0, 0). With radius 2 and an offset z of
// -1, the two children are at z = 2 - 1 = 1 and -2 - 1 = -3.
TEST_F(ArrangersTest, CircleLaysChildrenFromPlusZInChildOrder) {
    struct Case {
        const char* what;
        int children;
        void (*configure)(Circle&);
        std::vector<Vector3> expected;
    };
    const Case cases[] = {
        {"equal steps", 4, [](Circle& c) { c.Radius(1); }, {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}}},
        {"offset", 2, [](Circle& c) { c.Radius(2).Offset({1, 3, -1}); }, {{1, 3, 1}, {1, 3, -3}}},
        {"angle offset", 2, [](Circle& c) { c.Radius(1).AngleOffset(90); }, {{1, 0, 0}, {-1, 0, 0}}},
        {"fixed steps", 3, [](Circle& c) { c.Radius(1).Steps(90, false); }, {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}}},
        {"fixed steps reversed", 2, [](Circle& c) { c.Radius(1).Steps(90, true); }, {{0, 0, 1}, {-1, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The parent stands away from the origin, so the expected values hold only if the children
        // are placed in local space.
        Circle* circle = WithChildren<Circle>(c.children, {5, 5, 5});
        c.configure(*circle);
        circle->Validate();
        const std::vector<Vector3> got = LocalPositions(circle->transform());
        ASSERT_EQ(got.size(), c.expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) ExpectNear(got[i], c.expected[i]);
    }
}

TEST_F(ArrangersTest, CircleReverseHasNoEffectWithEqualSteps) {
    Circle* a = WithChildren<Circle>(3);
    a->Radius(1);
    Circle* b = WithChildren<Circle>(3);
    // The reversed 50-degree step is set first and then left behind by EqualSteps. If the flag
    // still counted, children 1 and 2 would change places, as they stand at 120 and 240 degrees.
    b->Radius(1).Steps(50, true).EqualSteps();
    EXPECT_TRUE(b->IsEqualStep());
    a->Validate();
    b->Validate();
    for (int i = 0; i < 3; ++i) ExpectNear(b->transform()->GetChild(i)->localPosition(), a->transform()->GetChild(i)->localPosition());
}

TEST_F(ArrangersTest, CircleAlignmentFacesAlongTheRadius) {
    Circle* out = WithChildren<Circle>(2);
    out->Radius(2).AlignTo(CircleArrangeChildren::Align::Out);
    out->Validate();
    ExpectNear(out->transform()->GetChild(0)->forward(), {0, 0, -1});  // toward the centre
    ExpectNear(out->transform()->GetChild(1)->forward(), {0, 0, 1});

    Circle* in = WithChildren<Circle>(4);
    in->Radius(2).AlignTo(CircleArrangeChildren::Align::In);
    in->Validate();
    ExpectNear(in->transform()->GetChild(1)->forward(), {1, 0, 0});  // away from the centre

    Circle* none = WithChildren<Circle>(1);
    // The preset turn of 45 degrees shows that Validate writes the rotation even with no alignment
    // chosen: it goes back to identity and is not kept.
    none->transform()->GetChild(0)->SetLocalEulerAngles({0, 45, 0});
    none->Radius(1);
    none->Validate();
    EXPECT_EQ(none->transform()->GetChild(0)->localRotation(), Eng::Quaternion::identity);
}

TEST_F(ArrangersTest, CircleJiggleStaysWithinItsBoundsAndIsDrawnXYZ) {
    Circle* c = WithChildren<Circle>(1);
    c->Radius(1).Jiggle({0.5f, 0, 0.25f}, Vector3::zero);
    // Seeding before Validate and again before the manual draws gives both the same sequence, so
    // the exact jiggle can be predicted.
    Eng::Random::InitState(7);
    c->Validate();
    Eng::Random::InitState(7);
    const float x = Eng::Random::Range(-0.5f, 0.5f);
    // The y draw has to be made although its range is zero. Without it, z would be compared with
    // the second number of the sequence and not the third.
    Eng::Random::Range(0.0f, 0.0f);
    const float z = Eng::Random::Range(-0.25f, 0.25f);
    // The child's place on the circle is (0, 0, 1), so the z jiggle is added to 1.
    ExpectNear(c->transform()->GetChild(0)->localPosition(), {x, 0, 1 + z});
    EXPECT_EQ(c->transform()->GetChild(0)->localRotation(), Eng::Quaternion::identity) << "no angle jiggle";
}

struct Grid : GridArrangeChildren {
    // The columns step along x by _gapV and the rows along z by _gapH, so child 4 (row 1, column
    // 1) is at (1 + 2, 2, 3 - 1).
    void Set(int rows, int cols) { _rows = rows, _cols = cols, _start = {1, 2, 3}, _gapV = 2, _gapH = -1; }
};

TEST_F(ArrangersTest, GridPlacesRowsTimesColumnsAndLeavesTheRest) {
    Grid* g = WithChildren<Grid>(7);
    g->Set(2, 3);
    g->Validate();
    // Two rows of three use six children. The seventh is beyond the grid and keeps the position
    // that WithChildren gave it.
    const std::vector<Vector3> expected = {{1, 2, 3}, {3, 2, 3}, {5, 2, 3}, {1, 2, 2}, {3, 2, 2}, {5, 2, 2}, {100, 100, 100}};
    EXPECT_EQ(LocalPositions(g->transform()), expected);
}

struct Line : LineArrangeChildren {
    void Set() {
        _start = {1, 0, 0}, _axis = {1, 0, 0}, _gap = 2, _gapOffsetPerStep = 0.5f;
        _waveAxis = {0, 1, 0}, _waveFrequency = Eng::Mathf::PI / 2, _waveOffset = 0;
    }
};

TEST_F(ArrangersTest, LineWidensItsGapAndAddsTheWave) {
    Line* l = WithChildren<Line>(3);
    l->Set();
    l->Validate();
    const std::vector<Vector3> got = LocalPositions(l->transform());
    // x: start + i*gap + i^2*offset; y: sin((i + 1) * frequency).
    ExpectNear(got[0], {1, 1, 0});
    // For i = 1, x is 1 + 2 + 0.5 = 3.5 and y is sin(pi) = 0. For i = 2, x is 1 + 4 + 2 = 7 and y
    // is sin(3 pi / 2) = -1.
    ExpectNear(got[1], {3.5f, 0, 0});
    ExpectNear(got[2], {7, -1, 0});
}

struct RandomTrs : RandomTrsOffsetForChildren {
    void Set() {
        _randomPosition = true, _minPositionOffset = {0, 0, 0}, _maxPositionOffset = {1, 0, 0};
        _randomAngles = true, _minAnglesOffset = {0, 10, 0}, _maxAnglesOffset = {0, 20, 0};
        _randomScale = true, _uniform = true, _minScaleOffsetUniform = 0.5f, _maxScaleOffsetUniform = 1;
    }
};

TEST_F(ArrangersTest, RandomOffsetsCountFromTheFirstPoseAndResetRestoresIt) {
    RandomTrs* r = WithChildren<RandomTrs>(3);
    r->Set();
    // These positions have to be in place before the first Validate, because the offsets count
    // from the pose found then and Reset returns to it.
    for (int i = 0; i < 3; ++i) r->transform()->GetChild(i)->SetLocalPosition({static_cast<float>(i), 0, 0});
    // Repeating the call shows that each round replaces the previous offset. If offsets piled up,
    // x would soon pass the upper limit of i + 1.
    for (int round = 0; round < 5; ++round) {
        r->Validate();
        for (int i = 0; i < 3; ++i) {
            const Eng::Transform* child = r->transform()->GetChild(i);
            EXPECT_GE(child->localPosition().x, i - 1e-5f);
            EXPECT_LE(child->localPosition().x, i + 1 + 1e-5f);
            EXPECT_GE(child->localEulerAngles().y, 10 - 1e-3f);
            EXPECT_LE(child->localEulerAngles().y, 20 + 1e-3f);
            const Vector3 s = child->localScale();
            EXPECT_TRUE(s.x == s.y && s.y == s.z) << "one draw for all three axes";
            // The scale offset is added to the original scale of 1, so a draw between 0.5 and 1
            // gives 1.5 to 2.
            EXPECT_GE(s.x, 1.5f - 1e-5f);
            EXPECT_LE(s.x, 2 + 1e-5f);
        }
    }
    r->Reset();
    for (int i = 0; i < 3; ++i) {
        const Eng::Transform* child = r->transform()->GetChild(i);
        // The tolerance is zero because Reset has to put the stored pose back, not subtract an
        // offset and leave a rounding error.
        ExpectNear(child->localPosition(), {static_cast<float>(i), 0, 0}, 0);
        EXPECT_EQ(child->localRotation(), Eng::Quaternion::identity);
        EXPECT_EQ(child->localScale(), Vector3::one);
    }
    // Reset restores the children's poses and leaves the arranger's settings alone.
    EXPECT_TRUE(r->IsUniform());
    EXPECT_TRUE(r->IsScale());
}

}  // namespace
