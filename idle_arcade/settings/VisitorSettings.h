#pragma once

#include "engine/data/AssetRef.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "game_framework/settings/Settings.h"

namespace OrvikSDK::Modules::IdleArcade {

// How visitors come into a room and how fast they walk.
class VisitorSettings : public OrvikCore::Game::Settings<VisitorSettings> {
public:
    // A VisitorCharacterView template, for rooms without a template list.
    Eng::AssetRef defaultVisitorBlueprint;
    // Seconds between two batches (x min, y max).
    Eng::Vector2 spawnTimeMinMax;
    // Visitors per batch: at least x, below y.
    Eng::Vector2Int spawnAmountAtOnceMinMax;
    // Seconds after each visitor of a batch.
    Eng::Vector2 spawnAmountAtOnceDelayBetweenEachMinMax;
    // Cap of waiting visitors in a room without a cap provider.
    int maxAmountWaitVisitors = 10;
    // Units per second.
    float walkingSpeed = 1.5f;
    float runningSpeed = 5;
    float happyExitSpeed = 3;

    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikSDK::Modules::IdleArcade
