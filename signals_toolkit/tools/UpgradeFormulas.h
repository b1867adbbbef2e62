#pragma once

#include <cmath>

namespace OrvikCore::Tools {

// The two growth formulas of upgrade values.
struct UpgradeFormulas {
    enum class Type { Pow = 0, Inc = 1 };

    static double Calculate(Type type, float origin, float stepValue, int steps) {
        switch (type) {
            case Type::Pow: return Pow(origin, stepValue, steps);
            case Type::Inc: return Inc(origin, stepValue, steps);
        }
        return -1.0;
    }
    // origin * stepValue^(steps - 1), in double.
    static double Pow(float origin, float stepValue, int steps) {
        if (steps <= 0) return 0.0;
        return std::pow(static_cast<double>(stepValue), steps - 1) * origin;
    }
    // (steps - 1) * stepValue + origin, in float, widened.
    static double Inc(float origin, float stepValue, int steps) {
        if (steps <= 0) return 0.0;
        return static_cast<float>(steps - 1) * stepValue + origin;
    }
};

}  // namespace OrvikCore::Tools
