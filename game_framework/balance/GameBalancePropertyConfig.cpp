/*
 * Evaluates a configured curve at a level: the calculator gives the raw value, and the size of
 * that raw value then selects the rounding step. The integer and float forms both convert the
 * rounded double, so rounding happens once and before any narrowing. Nothing is cached, so a
 * changed field takes effect at the next call.
 */
#include "game_framework/balance/GameBalancePropertyConfig.h"

#include "engine/math/Mathf.h"
#include "game_framework/balance/GameBalanceValueCalculator.h"
#include "signals_toolkit/tools/NumberExtensions.h"

namespace OrvikCore::Game {

namespace {

using Round = GameBalancePropertyConfig::Round;

// The rounding step by band; 0 leaves the value unchanged.
float RoundingStep(Round round, double value) {
    // A bound belongs to the lower band: 100 is band 0 and 100.5 is band 1. Every negative value
    // is band 0, whatever its size.
    const int band = value <= 100 ? 0 : value <= 1000 ? 1 : value <= 10000 ? 2 : 3;
    auto pick = [band](float a, float b, float c, float d) {
        const float steps[] = {a, b, c, d};
        return steps[band];
    };
    switch (round) {
        case Round::Nearest1: return 1;
        case Round::Nearest5: return 5;
        case Round::Nearest5_10: return pick(5, 10, 10, 10);
        case Round::Nearest5_10_50: return pick(5, 10, 50, 50);
        case Round::Nearest5_10_50_100: return pick(5, 10, 50, 100);
        case Round::Nearest5_50_100: return pick(5, 50, 100, 100);
        case Round::Nearest5_50_500: return pick(5, 50, 500, 500);
        case Round::Nearest5_50_500_5000: return pick(5, 50, 500, 5000);
        case Round::Nearest10: return 10;
        case Round::Nearest50: return 50;
        case Round::Nearest100: return 100;
        case Round::Nearest500: return 500;
        case Round::Nearest1000: return 1000;
        default: return 0;
    }
}

}  // namespace

double GameBalancePropertyConfig::Calculate(int level) const {
    // The base level is fixed at 1. With Plus, start 10 and step 5, level 3 gives 20 before
    // rounding.
    return RoundValue(GameBalanceValueCalculator::Calculate(formula, start, step, 1, level));
}

int GameBalancePropertyConfig::CalculateToInt(int level) const { return Eng::SaturateCast<int>(Calculate(level)); }

float GameBalancePropertyConfig::CalculateToFloat(int level) const { return static_cast<float>(Calculate(level)); }

double GameBalancePropertyConfig::RoundValue(double value) const {
    const float nearest = RoundingStep(round, value);
    // Zero means no rounding here and must not reach RoundToNearest as a step.
    if (nearest == 0) return value;
    return Tools::NumberExtensions::RoundToNearest(value, nearest);
}

void GameBalancePropertyConfig::Fields(Eng::FieldVisitor& v) {
    v.Field("start", start);
    v.Field("step", step);
    v.Field("formula", formula);
    v.Field("round", round);
    v.Field("provideMeasuringUnits", provideMeasuringUnits);
    v.Field("measuringUnit", measuringUnit);
}

}  // namespace OrvikCore::Game
