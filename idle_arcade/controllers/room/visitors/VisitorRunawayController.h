/*
 * Declares a controller whose single call acts on the given visitor at once and stores nothing
 * about it.
 */
#pragma once

#include "game_framework/controllers/ControllerInternal.h"

namespace OrvikSDK::Modules::IdleArcade {

class VisitorCharacterModel;

// Makes a visitor run.
class VisitorRunawayController : public OrvikCore::Game::ControllerInternal<> {
public:
    void Runaway(VisitorCharacterModel* visitor);
};

}  // namespace OrvikSDK::Modules::IdleArcade
