#pragma once

#include "engine/data/FieldVisitor.h"
#include "game_framework/settings/Settings.h"

namespace OrvikSDK::Modules::IdleArcade {

// Gradual paying: seconds between two steps, the least amount of a step, and the time a whole
// payment should take.
class GraduallyPayingSettings : public OrvikCore::Game::Settings<GraduallyPayingSettings> {
public:
    float timeout = 0.1f;
    int minRate = 1;
    float maxDuration = 2;

    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikSDK::Modules::IdleArcade
