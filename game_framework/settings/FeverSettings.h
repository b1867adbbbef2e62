/*
 * Holds the fever tunables as plain numbers, the same on every platform, with default amount
 * bounds of 0 and 1.
 */
#pragma once

#include "engine/data/FieldVisitor.h"
#include "game_framework/settings/Settings.h"

namespace OrvikCore::Game {

class FeverSettings : public Settings<FeverSettings> {
public:
    float coolingTime = 2;
    float gainFactor = 0.1f;
    float loseFactorPerSec = 0.2f;
    float amountMin = 0;
    float amountMax = 1;

    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game
