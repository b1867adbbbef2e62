#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/text/EnumNames.h"

namespace OrvikCore::Tools {

enum class MathOperation { Add = 0, Sub = 1, Multiply = 2, Divide = 3 };
ENG_ENUM_NAMES(MathOperation, Add, Sub, Multiply, Divide)

class DivideByZeroException : public std::runtime_error {
public:
    DivideByZeroException() : std::runtime_error("Attempted to divide by zero.") {}
};

struct MathOperations {
    // Integer arithmetic wraps on overflow rather than being undefined; division truncates toward
    // zero. A zero divisor throws; so does the one quotient that does not fit (min / -1).
    static int Do(MathOperation operation, int a, int b) {
        const auto ua = static_cast<std::uint32_t>(a), ub = static_cast<std::uint32_t>(b);
        switch (operation) {
            case MathOperation::Add: return static_cast<int>(ua + ub);
            case MathOperation::Sub: return static_cast<int>(ua - ub);
            case MathOperation::Multiply: return static_cast<int>(ua * ub);
            case MathOperation::Divide:
                if (b == 0) throw DivideByZeroException();
                if (a == std::numeric_limits<int>::min() && b == -1)
                    throw std::overflow_error("Arithmetic operation resulted in an overflow.");
                return a / b;
        }
        return a;
    }
    // Floats too refuse a zero divisor rather than giving an infinity.
    static float Do(MathOperation operation, float a, float b) {
        switch (operation) {
            case MathOperation::Add: return a + b;
            case MathOperation::Sub: return a - b;
            case MathOperation::Multiply: return a * b;
            case MathOperation::Divide:
                if (b == 0.0f) throw DivideByZeroException();
                return a / b;
        }
        return a;
    }
};

}  // namespace OrvikCore::Tools
