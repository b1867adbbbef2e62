#pragma once

#include "game_framework/balance/GameBalanceFormula.h"

namespace OrvikCore::Game {

// The growth formulas of balance curves, in double precision. No result is clamped: a Minus curve
// goes below zero.
class GameBalanceValueCalculator {
public:
    enum class DirectionType { Increment = 0, Decrement = 1 };

    // 0 at target level 0; `baseValue` at or below `baseLevel`; else the formula. A formula outside
    // the list is a programming error (std::out_of_range "formula"), whatever the levels.
    static double Calculate(GameBalanceFormula formula, double baseValue, double stepValue, int baseLevel, int targetLevel);

    // stepValue^(targetLevel - 1) × baseValue.
    static double Exponent(int targetLevel, double baseValue, double stepValue);
    // baseValue ± (targetLevel - 1) × stepValue.
    static double Plus(int targetLevel, double baseValue, double stepValue);
    static double Minus(int targetLevel, double baseValue, double stepValue);
    // stepValue % of baseValue added (or taken) once per level from baseLevel to targetLevel.
    static double Percent(int targetLevel, double baseValue, int baseLevel, double stepValue, DirectionType direction);
    // Compound: times (1 ± stepValue / 100) once per level from baseLevel to targetLevel.
    static double PercentPrev(int targetLevel, double baseValue, int baseLevel, double stepValue, DirectionType direction);
};

}  // namespace OrvikCore::Game
