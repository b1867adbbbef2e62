#pragma once

#include "engine/data/FieldVisitor.h"
#include "game_framework/settings/Settings.h"

namespace OrvikSDK::Modules::IdleArcade {

// The interaction loop: how long a fill lasts when the items name no time of their own, the pause
// between two uses of a repeatable item, and whether the scene may drop everything carried.
class InteractSettings : public OrvikCore::Game::Settings<InteractSettings> {
public:
    float interactTimeout = 1;
    float repeatTimeout = 0.3f;
    bool enableDropAll = false;

    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikSDK::Modules::IdleArcade
