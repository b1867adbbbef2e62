/*
 * Finds the player among the registered characters by the type of their view and caches model and
 * view together, so later calls skip the search.
 */
#include "idle_arcade/controllers/scene/InteractorCharactersCollection.h"

#include "idle_arcade/models/InteractorCharacterModel.h"
#include "idle_arcade/views/characters/MainCharacterView.h"

namespace OrvikSDK::Modules::IdleArcade {

InteractorCharacterModel* InteractorCharactersCollection::mainCharacterModel() {
    if (_mainCharacterModel) return _mainCharacterModel;
    for (InteractorCharacterModel* model : interactors) {
        if (auto* view = dynamic_cast<MainCharacterView*>(model->view)) {
            _mainCharacterModel = model;
            _mainCharacterView = view;
            break;
        }
    }
    return _mainCharacterModel;
}

MainCharacterView* InteractorCharactersCollection::mainCharacterView() {
    // Called for its side effect: the search fills both cached pointers, whichever getter is used
    // first.
    mainCharacterModel();
    return _mainCharacterView;
}

}  // namespace OrvikSDK::Modules::IdleArcade
