#pragma once

#include <string>

#include "engine/data/FieldVisitor.h"
#include "game_framework/balance/GameBalanceFormula.h"

namespace OrvikCore::Game {

// A designer-authored balance curve: the value at level 1, its growth per level by a formula,
// and the rounding rule of the result. The measuring unit is for the UI only.
struct GameBalancePropertyConfig {
    // The step the result is rounded to, by the unrounded value's band (≤ 100, ≤ 1000, ≤ 10000,
    // above), each bound included. Stored as these numbers; any other number leaves the value as it is.
    enum class Round {
        None = 0,
        Nearest1 = 1,
        Nearest5 = 10,
        Nearest5_10 = 20,
        Nearest5_10_50 = 30,
        Nearest5_10_50_100 = 40,
        Nearest5_50_100 = 50,
        Nearest5_50_500 = 60,
        Nearest5_50_500_5000 = 70,
        Nearest10 = 100,
        Nearest50 = 200,
        Nearest100 = 300,
        Nearest500 = 400,
        Nearest1000 = 500,
    };

    double start = 0;
    double step = 0;
    GameBalanceFormula formula = GameBalanceFormula::Exponent;
    Round round = Round::None;
    bool provideMeasuringUnits = false;
    std::string measuringUnit;

    double Calculate(int level) const;
    // Truncated toward zero.
    int CalculateToInt(int level) const;
    float CalculateToFloat(int level) const;
    double RoundValue(double value) const;
    bool ProvideMeasuringUnits() const { return provideMeasuringUnits; }

    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game
