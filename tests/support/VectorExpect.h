#pragma once

#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <vector>

namespace TestSupport {

// Every component of `actual` within `tolerance` of `expected`; the failure shows both vectors.
::testing::AssertionResult Near(const Eng::Vector3& actual, const Eng::Vector3& expected, float tolerance = 1e-4f);

// EXPECT_TRUE(Near(...)) for the common case.
inline void ExpectNear(const Eng::Vector3& actual, const Eng::Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_TRUE(Near(actual, expected, tolerance));
}

// The same for two lists of points, index by index.
void ExpectNear(const std::vector<Eng::Vector3>& actual, const std::vector<Eng::Vector3>& expected,
                float tolerance = 1e-4f);

}  // namespace TestSupport
