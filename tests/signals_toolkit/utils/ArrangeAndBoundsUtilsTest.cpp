/*
 * Checks where children and boxes are placed in a row or wave, and how bounds grow and combine.
 * The arranging helpers compute positions from an index or from box sizes and return or append
 * them. Expected points are worked out by hand and compared within a small tolerance, since the
 * sums and the sine are done in floats.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "signals_toolkit/utils/ArrangeUtils.h"
#include "signals_toolkit/utils/BoundsUtils.h"
#include "tests/support/VectorExpect.h"

namespace OrvikCore::Tools {
namespace {

using Eng::Bounds;
using Eng::Vector3;

using TestSupport::ExpectNear;
constexpr float kTolerance = 1e-5f;

TEST(ArrangeUtilsTest, LinesGrowTheirGapAndWavesFollowTheSine) {
    // The growth is scaled by the index and then applies to the whole distance: 3 * (2 + 3 * 0.5)
    // = 10.5. Index 0 therefore stays on the start point, as the next line shows.
    ExpectNear(ArrangeUtils::LineChildArrange(3, {0, 0, 0}, {1, 0, 0}, 2, 0.5f), {10.5f, 0, 0}, kTolerance);
    ExpectNear(ArrangeUtils::LineChildArrange(0, {1, 2, 3}, {1, 0, 0}, 2, 0.5f), {1, 2, 3}, kTolerance);
    ExpectNear(ArrangeUtils::WaveChildArrange(0, {0, 1, 0}, Eng::Mathf::PI / 2, 0), {0, 1, 0}, kTolerance);
    // A quarter wave after the peak at index 0 the sine is back at zero. The float PI is not
    // exact, so the result is only close to 0.
    ExpectNear(ArrangeUtils::WaveChildArrange(1, {0, 2, 0}, Eng::Mathf::PI / 2, 0), {0, 0, 0}, kTolerance);

    Eng::Engine engine;
    Eng::SceneObject* row = Eng::SceneObject::Create("Row");
    for (int i = 0; i < 3; ++i) Eng::SceneObject::Create("Item", row->transform());
    // The parent is passed and one position per child comes back. With gap 1 and no growth the
    // third child lies two units along z.
    const std::vector<Vector3> at = ArrangeUtils::LineChildrenArrange(*row->transform(), {0, 1, 0}, {0, 0, 1}, 1, 0);
    ASSERT_EQ(at.size(), 3u);
    ExpectNear(at[2], {0, 1, 2}, kTolerance);
}

TEST(ArrangeUtilsTest, BoxesAreLaidEndToEndFromTheStart) {
    // Sizes 1 and 2 along x, centres at 0, gap 0.5: the second begins at 1.5.
    const std::vector<Bounds> boxes{Bounds({0, 0, 0}, {1, 1, 1}), Bounds({0, 0, 0}, {2, 1, 1})};
    std::vector<Vector3> result{{9, 9, 9}};
    ArrangeUtils::LinearArrangeBoundsNonAlloc(boxes, result, {1, 0, 0}, {0.5f, 0, 0}, {0, 0, 0});
    ASSERT_EQ(result.size(), 3u);  // appended, not cleared
    // The first box fills 0 to 1, so its centre is at 0.5. The second starts at 1.5 after the gap
    // and is 2 wide, which puts its centre at 2.5.
    ExpectNear(result[1], {0.5f, 0, 0}, kTolerance);
    ExpectNear(result[2], {2.5f, 0, 0}, kTolerance);

    // An off-centre box is shifted back by its centre; the gap is added whole, not along the axis.
    const std::vector<Vector3> placed = ArrangeUtils::ArrangeBounds(
        {Bounds({0.5f, 1, 0}, {1, 2, 1}), Bounds({0, 0, 0}, {1, 1, 1})}, {1, 0, 0}, {0, 0, 1}, {2, 0, 0});
    ASSERT_EQ(placed.size(), 2u);
    // Along x the centre belongs at 2 + 0.5 = 2.5. Subtracting the box's own centre (0.5, 1, 0)
    // gives (2, -1, 0), the position its owner has to take.
    ExpectNear(placed[0], {2, -1, 0}, kTolerance);
    // The first box ends at 2 + 1 = 3, and half the second box's width gives 3.5. The gap points
    // along z, so it moves this box sideways and adds nothing to x.
    ExpectNear(placed[1], {3.5f, 0, 1}, kTolerance);
}

TEST(BoundsUtilsTest, GrowingOneSideKeepsTheOppositeFace) {
    const Bounds unit({0, 0, 0}, {2, 2, 2});
    // The four functions share one signature, so a table of function pointers can run them all
    // through the same checks.
    const struct {
        Bounds (*grow)(Bounds, float, bool);
        float amount;
        bool mul;
        Vector3 center, size;
    } cases[] = {
        {BoundsUtils::ExpandRight, 1, false, {0.5f, 0, 0}, {3, 2, 2}},
        {BoundsUtils::ExpandLeft, 1, false, {-0.5f, 0, 0}, {3, 2, 2}},
        {BoundsUtils::ExpandFront, 2, true, {0, 0, 1}, {2, 2, 4}},
        {BoundsUtils::ExpandBack, 2, true, {0, 0, -1}, {2, 2, 4}},
        {BoundsUtils::ExpandBack, -1, false, {0, 0, 0.5f}, {2, 2, 1}},
    };
    for (const auto& c : cases) {
        // The centre moves by half the change in size. Adding 1 on the right takes the width from
        // 2 to 3 and the centre to 0.5, so the left face stays at -1. With mul set the amount is a
        // factor: depth 2 * 2 = 4 moves the centre by 1. A negative amount shrinks the box, and
        // the front face stays at 1.
        const Bounds b = c.grow(unit, c.amount, c.mul);
        ExpectNear(b.center, c.center, kTolerance);
        ExpectNear(b.size(), c.size, kTolerance);
    }
}

TEST(BoundsUtilsTest, RenderersAddUpFromTheFirst) {
    // An empty list gives default bounds, as there is no first box to start from.
    EXPECT_EQ(BoundsUtils::Calculate({}), Bounds());
    Eng::Engine engine;
    auto* a = Eng::SceneObject::Create("A")->AddComponent<Eng::Renderer>();
    a->transform()->SetPosition({10, 0, 0});
    a->localBounds = Bounds({0, 0, 0}, {2, 2, 2});
    auto* b = Eng::SceneObject::Create("B")->AddComponent<Eng::Renderer>();
    b->transform()->SetPosition({14, 0, 0});
    b->localBounds = Bounds({0, 0, 0}, {2, 2, 2});
    // The local boxes move with their objects: the first spans 9 to 11 along x and the second 13
    // to 15, so together they span 9 to 15.
    const Bounds box = BoundsUtils::Calculate({a, b});
    // Not grown from the origin: the first renderer's box is the seed.
    ExpectNear(box.min(), {9, -1, -1}, kTolerance);
    ExpectNear(box.max(), {15, 1, 1}, kTolerance);
}

}  // namespace
}  // namespace OrvikCore::Tools
