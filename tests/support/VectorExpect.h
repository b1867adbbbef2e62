#pragma once

#include <gtest/gtest.h>

#include "engine/math/Vector3.h"

namespace TestSupport {

// Each component within eps.
inline void ExpectNear(const Eng::Vector3& actual, const Eng::Vector3& expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

}  // namespace TestSupport
