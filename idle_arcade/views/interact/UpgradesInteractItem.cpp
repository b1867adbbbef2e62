/*
 * Opens an upgrades window for the configured group and caption, for the player character only.
 */
#include "idle_arcade/views/interact/UpgradesInteractItem.h"

#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "game_framework/upgrades/UpgradesWindowController.h"
#include "idle_arcade/models/InteractorCharacterModel.h"
#include "idle_arcade/views/characters/MainCharacterView.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(UpgradesInteractItem);

void UpgradesInteractItem::Fields(Eng::FieldVisitor& v) {
    InteractItem::Fields(v);
    v.Field("_upgradesGroup", _upgradesGroup);
    v.Field("_caption", _caption);
}

void UpgradesInteractItem::Inject(Eng::Di::Injector& in) {
    InteractItem::Inject(in);
    in(upgradesWindowController);
}

bool UpgradesInteractItem::CanInteract(InteractorCharacterModel* interactorModel) {
    // The view's type decides: assistants fail the cast, and so does a model whose view is null.
    return interactorModel && dynamic_cast<MainCharacterView*>(interactorModel->view) != nullptr;
}

void UpgradesInteractItem::Interact(InteractorCharacterModel*) {
    // The controller is used without a null check, so injection must have happened before the
    // first interaction.
    upgradesWindowController->RunWindow(_upgradesGroup, _caption);
}

}  // namespace OrvikSDK::Modules::IdleArcade
