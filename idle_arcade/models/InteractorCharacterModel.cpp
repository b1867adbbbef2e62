/*
 * Fills the model's links from the injector and then enters the model in the scene's shared list.
 * Construct dereferences interactorCharactersCollection, so injection has to come first.
 */
#include "idle_arcade/models/InteractorCharacterModel.h"

#include "engine/di/Container.h"
#include "idle_arcade/controllers/character/ProductsCarriersController.h"
#include "idle_arcade/controllers/character/VisitorsStackingsCollection.h"
#include "idle_arcade/controllers/scene/InteractorCharactersCollection.h"
#include "idle_arcade/views/characters/InteractorCharacterView.h"

namespace OrvikSDK::Modules::IdleArcade {

void InteractorCharacterModel::Inject(Eng::Di::Injector& in) {
    IInjectable::Inject(in);
    in(view)(productsCarriersController)(visitorsStackingsCollection)(interactorCharactersCollection);
}

// Appends without looking for an existing entry, so a second call would list the same character
// twice.
void InteractorCharacterModel::Construct() { interactorCharactersCollection->interactors.push_back(this); }

}  // namespace OrvikSDK::Modules::IdleArcade
