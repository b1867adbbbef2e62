/*
 * The three arrangers here place children by the size and centre of their bounds: end to end along
 * an axis, in a layered grid, or in upright stacks. Each test builds a parent with bounded
 * children, sets the layout through a small subclass that reaches the protected settings, and then
 * either asks for the computed positions or calls a validation that moves the children. The
 * expected coordinates follow from half sizes, gaps and the start point.
 */
#include "game_framework/arrangers/GridBoundsMBArrangeChildren.h"
#include "game_framework/arrangers/RowsUpBoundsMBArrangeChildren.h"
#include "game_framework/arrangers/StraightBoundsMBArrangeChildren.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game_framework/arrangers/BoundsMB.h"
#include "tests/support/VectorExpect.h"

using namespace OrvikCore::Game;
using Eng::Vector3;

namespace {

// Each box: centre and size of a child's BoundsMB.
struct Box {
    Vector3 center;
    Vector3 size;
};

template <class T>
T* WithBoxes(const std::vector<Box>& boxes) {
    // The children and their bounds are complete before the arranger is added, so the component
    // already finds its final set of children when it is attached.
    Eng::SceneObject* o = Eng::SceneObject::Create("Pile");
    for (const Box& b : boxes) {
        auto* bounds = Eng::SceneObject::Create("Item", o->transform())->AddComponent<BoundsMB>();
        bounds->center = b.center;
        bounds->size = b.size;
    }
    return o->AddComponent<T>();
}

// The box centre stays at zero here, so a unit box needs no shift back and its position is simply
// the middle of its slot.
std::vector<Box> Units(int n, Vector3 size = Vector3::one) { return std::vector<Box>(n, Box{{}, size}); }

struct Straight : StraightBoundsMBArrangeChildren {};
struct Grid : GridBoundsMBArrangeChildren {
    // The setters return the object itself so that a layout can be chained in one expression, and
    // the comma operator runs the assignments from left to right before that.
    Grid& Layout(int rows, int cols) { return _rows = rows, _cols = cols, *this; }
    Grid& Edges(bool x, bool z) { return _alignEdgeX = x, _alignEdgeZ = z, *this; }
    // A manual cell replaces the size taken from the boxes, so automatic sizing has to be switched
    // off together with setting it.
    Grid& Manual(float x, float z) { return _autoSize = false, _sizeX = x, _sizeZ = z, *this; }
    Grid& AxisZ(float a) { return _axisZ = a, *this; }
};
struct RowsUp : RowsUpBoundsMBArrangeChildren {
    RowsUp& Layout(int rows, int top) { return _rows = rows, _top = top, *this; }
    RowsUp& CenterX() { return _alignCenterX = true, *this; }
    RowsUp& EdgeZ() { return _alignEdgeZ = true, *this; }
};

class BoundsArrangersTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so the engine and its scene are not
    // carried from one test to the next.
    Eng::Engine engine;
};

// A box sits half its length past the running edge. With start 1 and gap 0.5, the first unit box
// is at 1 + 0.5 = 1.5 and the second at 1 + 1 + 0.5 + 0.5 = 3. In the last row the second box is 2
// high and begins at 1, so its middle is at 2.
TEST_F(BoundsArrangersTest, StraightLaysBoxesEndToEnd) {
    struct Case {
        std::vector<Box> boxes;
        Vector3 axis, gap, start;
        std::vector<Vector3> expected;
    };
    const Case cases[] = {
        {Units(2), {1, 0, 0}, {}, {}, {{0.5f, 0, 0}, {1.5f, 0, 0}}},
        {Units(3), {1, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}, {{1.5f, 0, 0}, {3, 0, 0}, {4.5f, 0, 0}}},
        // A box whose centre is off its object is shifted back by that centre.
        {{{{0, 0.5f, 0}, {1, 1, 1}}, {{}, {1, 2, 1}}}, {0, 1, 0}, {}, {}, {{0, 0, 0}, {0, 2, 0}}},
    };
    for (const Case& c : cases) {
        Straight* s = WithBoxes<Straight>(c.boxes);
        s->SetAxis(c.axis);
        s->SetGap(c.gap);
        s->SetStart(c.start);
        TestSupport::ExpectNear(s->GetChildrenPositions(), c.expected, 1e-5f);
    }
}

// Without edge alignment the first cell is centred on x and z, while y is raised by half the
// height. A start x of 1 therefore gives 2, and edge alignment adds half a box for 2.5. In the
// five-box case the steps are 1 + 0.5 in x, 1 + 1 in z and 2 + 0.25 per layer, which puts the
// fifth box at y = 1 + 2.25 = 3.25.
TEST_F(BoundsArrangersTest, GridFillsLayersRowByRowAndCountsTheStartTwice) {
    struct Case {
        const char* what;
        std::vector<Box> boxes;
        void (*configure)(Grid&);
        std::vector<Vector3> expected;
    };
    const Case cases[] = {
        {"start x twice", Units(1), [](Grid& g) { g.SetStart({1, 0, 0}); }, {{2, 0.5f, 0}}},
        {"start z twice, edges", Units(1),
         [](Grid& g) {
             g.SetStart({1, 0, 1});
             g.Edges(true, true);
         },
         {{2.5f, 0.5f, 2.5f}}},
        {"a 2 x 2 layer, then the next on top", Units(5, {1, 2, 1}),
         [](Grid& g) {
             g.Layout(2, 2);
             g.SetGap({0.5f, 0.25f, 1});
         },
         {{0, 1, 0}, {1.5f, 1, 0}, {0, 1, 2}, {1.5f, 1, 2}, {0, 3.25f, 0}}},
        {"rows toward -z with a manual cell", Units(2),
         [](Grid& g) { g.Layout(2, 1).Manual(3, 4).AxisZ(-1); },
         {{0, 0.5f, 0}, {0, 0.5f, -4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid* g = WithBoxes<Grid>(c.boxes);
        c.configure(*g);
        TestSupport::ExpectNear(g->GetChildrenPositions(), c.expected, 1e-5f);
    }
}

TEST_F(BoundsArrangersTest, RowsUpBuildsStacksSideBySideThenANewZRow) {
    RowsUp* r = WithBoxes<RowsUp>(Units(11));
    // Two stacks of five use up ten of the eleven boxes, so the last one has to open the next
    // z-row at z = 1.
    r->Layout(2, 5);
    const std::vector<Vector3>& got = r->GetChildrenPositions();
    ASSERT_EQ(got.size(), 11u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(got[i], Vector3(0, 0.5f + i, 0));
        EXPECT_EQ(got[5 + i], Vector3(1, 0.5f + i, 0));
    }
    EXPECT_EQ(got[10], Vector3(0, 0.5f, 1));
}

TEST_F(BoundsArrangersTest, RowsUpCentresItsStacksOnTheStart) {
    // Three stacks of two in the first z-row, gap 1 between them: 5 wide, centred on x = 0.
    RowsUp* r = WithBoxes<RowsUp>(Units(6));
    // The stack centres are at -2, 0 and 2. Child 5 is the upper box of the third stack (5 / 2 =
    // 2, remainder 1), hence y = 1.5, and the edge alignment moves z by half a box.
    r->Layout(3, 2).CenterX().EdgeZ();
    r->SetGap({1, 0, 0});
    const std::vector<Vector3>& got = r->GetChildrenPositions();
    EXPECT_EQ(got[0], Vector3(-2, 0.5f, 0.5f));
    EXPECT_EQ(got[2], Vector3(0, 0.5f, 0.5f));
    EXPECT_EQ(got[5], Vector3(2, 1.5f, 0.5f));
}

TEST_F(BoundsArrangersTest, ValidatePlacesTheComponentsAndSkipsInactiveOnes) {
    Straight* s = WithBoxes<Straight>(Units(3));
    s->SetAxis({0, 0, 1});
    // An inactive child takes up no room: the third child lands at 1.5, directly after the first,
    // where three active boxes would put it at 2.5. The skipped child keeps its own position.
    s->transform()->GetChild(1)->sceneObject()->SetActive(false);
    s->Validate();
    EXPECT_EQ(s->boundsComponents().size(), 2u);
    EXPECT_EQ(s->transform()->GetChild(0)->localPosition(), Vector3(0, 0, 0.5f));
    EXPECT_EQ(s->transform()->GetChild(1)->localPosition(), Vector3::zero);
    EXPECT_EQ(s->transform()->GetChild(2)->localPosition(), Vector3(0, 0, 1.5f));
}

TEST_F(BoundsArrangersTest, NothingToArrangeChangesNothing) {
    Straight* s = WithBoxes<Straight>({});
    s->SetAxis({1, 0, 0});
    s->Validate();
    EXPECT_TRUE(s->GetChildrenPositions().empty());
    RowsUp* r = WithBoxes<RowsUp>({});
    // Centring has to cope with an empty list too, where there is no stack to take a width from.
    r->CenterX();
    EXPECT_TRUE(r->GetChildrenPositions().empty());
}

TEST_F(BoundsArrangersTest, AnimatedValidationMovesEveryItemAtOnceUnderItsTransformsId) {
    Straight* s = WithBoxes<Straight>(Units(2));
    s->SetAxis({1, 0, 0});
    // The end position of the second box is 1.5, so a linear half-second move stands at 0.75 after
    // the first quarter second. The tween is looked up by the child's transform.
    s->ValidateWithAnimation(0.5f, Eng::Ease::Linear);
    Eng::Transform* second = s->transform()->GetChild(1);
    EXPECT_TRUE(Eng::Tweens::IsTweening(second));
    engine.Step(0.25);
    EXPECT_NEAR(second->localPosition().x, 0.75f, 1e-4f);
    engine.Step(0.25);
    EXPECT_EQ(second->localPosition(), Vector3(1.5f, 0, 0));
    EXPECT_EQ(s->transform()->GetChild(0)->localPosition(), Vector3(0.5f, 0, 0));
}

}  // namespace
