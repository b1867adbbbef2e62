/*
 * Computes the value of a balance curve at a level from a base value and a step. Calculate rejects
 * an unknown formula, then settles the levels that need no growth, and only then hands over to one
 * formula. The power and the plain additive formulas count growth from level 1, while the
 * percentage ones count from the base level passed in. No state is kept between calls.
 */
#include "game_framework/balance/GameBalanceValueCalculator.h"

#include <cmath>
#include <stdexcept>

namespace OrvikCore::Game {

namespace {

double Steps(int targetLevel, int baseLevel) {
    // Both levels become doubles before the subtraction, so levels far apart cannot overflow int.
    // At or below the base level the count is 0, which makes both percentage formulas return the
    // base value.
    return targetLevel > baseLevel ? static_cast<double>(targetLevel) - static_cast<double>(baseLevel) : 0.0;
}

double Sign(GameBalanceValueCalculator::DirectionType direction) {
    return direction == GameBalanceValueCalculator::DirectionType::Decrement ? -1.0 : 1.0;
}

}  // namespace

double GameBalanceValueCalculator::Calculate(GameBalanceFormula formula, double baseValue, double stepValue, int baseLevel,
                                             int targetLevel) {
    // Checked first, so a bad formula fails at every level, not only past the base level.
    switch (formula) {
        case GameBalanceFormula::Exponent:
        case GameBalanceFormula::Plus:
        case GameBalanceFormula::Minus:
        case GameBalanceFormula::PercentPlus:
        case GameBalanceFormula::PercentMinus: break;
        default: throw std::out_of_range("formula");
    }
    // Must come before the next test: with base level 1, level 0 would otherwise return baseValue.
    if (targetLevel == 0) return 0.0;
    if (targetLevel <= baseLevel) return baseValue;
    switch (formula) {
        case GameBalanceFormula::Exponent: return Exponent(targetLevel, baseValue, stepValue);
        case GameBalanceFormula::Plus: return Plus(targetLevel, baseValue, stepValue);
        case GameBalanceFormula::Minus: return Minus(targetLevel, baseValue, stepValue);
        case GameBalanceFormula::PercentPlus:
            return Percent(targetLevel, baseValue, baseLevel, stepValue, DirectionType::Increment);
        case GameBalanceFormula::PercentMinus:
            return Percent(targetLevel, baseValue, baseLevel, stepValue, DirectionType::Decrement);
    }
    throw std::out_of_range("formula");
}

double GameBalanceValueCalculator::Exponent(int targetLevel, double baseValue, double stepValue) {
    // The exponent counts from level 1: base 100 and step 1.5 at level 3 give 100 × 2.25 = 225.
    return std::pow(stepValue, static_cast<double>(targetLevel) - 1.0) * baseValue;
}

double GameBalanceValueCalculator::Plus(int targetLevel, double baseValue, double stepValue) {
    return baseValue + (static_cast<double>(targetLevel) - 1.0) * stepValue;
}

double GameBalanceValueCalculator::Minus(int targetLevel, double baseValue, double stepValue) {
    // Base 100 and step 30 at level 5 give 100 - 120 = -20.
    return baseValue - (static_cast<double>(targetLevel) - 1.0) * stepValue;
}

// Linear: the same share of the base value every level (200 at +10 % is 260 at three levels, not 266.2).
double GameBalanceValueCalculator::Percent(int targetLevel, double baseValue, int baseLevel, double stepValue,
                                           DirectionType direction) {
    return baseValue + Sign(direction) * Steps(targetLevel, baseLevel) * (stepValue / 100.0 * baseValue);
}

double GameBalanceValueCalculator::PercentPrev(int targetLevel, double baseValue, int baseLevel, double stepValue,
                                               DirectionType direction) {
    // Each level multiplies the previous result: 200 at +10 % is 266.2 after three levels.
    return baseValue * std::pow(1.0 + Sign(direction) * stepValue / 100.0, Steps(targetLevel, baseLevel));
}

}  // namespace OrvikCore::Game
