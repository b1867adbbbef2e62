#pragma once

#include "game_framework/controllers/CoreController.h"

#include <vector>

namespace OrvikSDK::Modules::IdleArcade {

class InteractorCharacterModel;
class MainCharacterView;

// The scene's interacting characters in the order their contexts were built: the player first,
// the assistants made later after it. Nothing is ever removed.
class InteractorCharactersCollection : public OrvikCore::Game::CoreController {
public:
    std::vector<InteractorCharacterModel*> interactors;

    // The first registered character with a main character view, kept once found; none (and
    // nothing kept) while there is none.
    InteractorCharacterModel* mainCharacterModel();
    MainCharacterView* mainCharacterView();

private:
    InteractorCharacterModel* _mainCharacterModel = nullptr;
    MainCharacterView* _mainCharacterView = nullptr;
};

}  // namespace OrvikSDK::Modules::IdleArcade
