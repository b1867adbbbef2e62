/*
 * Compares vectors component by component and describes a mismatch with both values. The list form
 * checks sizes first, then reports each differing index.
 */
#include "tests/support/VectorExpect.h"

#include <cmath>
#include <sstream>

namespace TestSupport {
namespace {

std::string Text(const Eng::Vector3& v) {
    std::ostringstream out;
    // Nine significant digits tell any two different floats apart, so a tiny mismatch still shows
    // in the message.
    out.precision(9);
    out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}

}  // namespace

::testing::AssertionResult Near(const Eng::Vector3& actual, const Eng::Vector3& expected, float tolerance) {
    const float dx = std::fabs(actual.x - expected.x);
    const float dy = std::fabs(actual.y - expected.y);
    const float dz = std::fabs(actual.z - expected.z);
    // Written so that a NaN component fails.
    if (dx <= tolerance && dy <= tolerance && dz <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Text(actual) << " is not within " << tolerance << " of " << Text(expected);
}

void ExpectNear(const std::vector<Eng::Vector3>& actual, const std::vector<Eng::Vector3>& expected, float tolerance) {
    // A size mismatch returns from this function before any indexing, but the calling test goes
    // on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_TRUE(Near(actual[i], expected[i], tolerance)) << "at " << i;
}

}  // namespace TestSupport
