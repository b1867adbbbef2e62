/*
 * Hands the current level's step model to the injected display, and does nothing without a level.
 */
#include "game_framework/steps/LevelStepDisplayPresenter.h"

#include "game_framework/levels/Level.h"

namespace OrvikCore::Game {

void LevelStepDisplayPresenter::Initialize() {
    if (Level* current = level()) levelStepDisplay->Construct(current->stepModel());
}

}  // namespace OrvikCore::Game
