/*
 * These tests fix how lists of points are produced and kept. GetPoints fills an empty list and
 * returns a filled one as it is, while Validate does its work again at every call. For a grid that
 * means computing the cell centres with fresh jitter, and for a plain collector it means reversing
 * the stored list in place.
 */
#include "game_framework/arrangers/GridPoints.h"
#include "game_framework/arrangers/PointsCollector.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

using namespace OrvikCore::Game;
using Eng::Vector3;

namespace {

struct Grid : GridPoints {
    Grid& Set(Eng::Vector2Int rowsCols, Eng::Vector2 size) { return _rowsCols = rowsCols, _size = size, *this; }
    Grid& Center(Eng::Vector2 c) { return _center = c, *this; }
    Grid& Jiggle(Eng::Vector2 j) { return _jiggleRadius = j, *this; }
    Grid& Reverse() { return _reverse = true, *this; }
};

struct Fixed : PointsCollector {
    Fixed& Set(std::vector<Vector3> points, bool reverse) { return _points = std::move(points), _reverse = reverse, *this; }
};

class PointsCollectorsTest : public ::testing::Test {
protected:
    template <class T>
    T* Make(Vector3 at = {}) {
        Eng::SceneObject* o = Eng::SceneObject::Create("Points");
        o->transform()->SetPosition(at);
        return o->AddComponent<T>();
    }
    Eng::Engine engine;
};

// Rows run along x and columns along z, and the column changes fastest. A 2 x 2 grid over 4 x 4
// has cells 2 wide, so the centres lie at -1 and 1. In the moved case x is 10 + 1 = 11 and z is 5
// - 2, 5 and 5 + 2, with y taken from the object.
TEST_F(PointsCollectorsTest, GridPointsAreCellCentresRowByRow) {
    struct Case {
        const char* what;
        Vector3 at;
        void (*configure)(Grid&);
        std::vector<Vector3> expected;
    };
    const Case cases[] = {
        {"2 x 2 at the origin", {}, [](Grid& g) { g.Set({2, 2}, {4, 4}); },
         {{-1, 0, -1}, {-1, 0, 1}, {1, 0, -1}, {1, 0, 1}}},
        {"moved, with a centre whose y means z", {10, 2, 0}, [](Grid& g) { g.Set({1, 3}, {2, 6}).Center({1, 5}); },
         {{11, 2, 3}, {11, 2, 5}, {11, 2, 7}}},
        {"reversed", {}, [](Grid& g) { g.Set({2, 1}, {4, 2}).Reverse(); }, {{1, 0, 0}, {-1, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid* g = Make<Grid>(c.at);
        c.configure(*g);
        EXPECT_EQ(g->GetPoints(), c.expected);
    }
}

TEST_F(PointsCollectorsTest, JitterIsDrawnAtEveryValidationAndGetPointsKeepsAFilledList) {
    Grid* g = Make<Grid>();
    g->Set({3, 3}, {3, 3}).Jiggle({0.4f, 0.2f});
    const std::vector<Vector3> first = g->GetPoints();
    ASSERT_EQ(first.size(), 9u);
    EXPECT_EQ(g->GetPoints(), first) << "a filled list is not validated again";
    for (std::size_t k = 0; k < first.size(); ++k) {
        // Each cell is 1 wide, so index 5 means row 1, column 2, with its centre at x = 0, z = 1.
        const float cx = -1 + static_cast<float>(k / 3), cz = -1 + static_cast<float>(k % 3);
        EXPECT_LE(std::abs(first[k].x - cx), 0.4f + 1e-5f);
        EXPECT_LE(std::abs(first[k].z - cz), 0.2f + 1e-5f);
    }
    g->Validate();
    EXPECT_NE(g->GetPoints(), first);
}

TEST_F(PointsCollectorsTest, APlainCollectorReversesItsListAtEachValidation) {
    Fixed* f = Make<Fixed>();
    f->Set({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, true);
    EXPECT_EQ(f->GetPoints(), (std::vector<Vector3>{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}})) << "filled: returned as stored";
    f->Validate();
    EXPECT_EQ(f->GetPoints(), (std::vector<Vector3>{{3, 0, 0}, {2, 0, 0}, {1, 0, 0}}));
    // A second validation turns the same list round again and so brings back the first order.
    f->Validate();
    EXPECT_EQ(f->GetPoints().front(), Vector3(1, 0, 0));
    // With no points set there is nothing to fill the list from, and the result is empty, not an
    // error.
    EXPECT_TRUE(Make<Fixed>()->GetPoints().empty());
}

}  // namespace
