/*
 * Links a character's use of the suitcase to the view on the same object. CanInteract decides who
 * may use it and when, and Interact only passes the use on as the view's signal.
 */
#include "idle_arcade/views/money/MoneySuitcaseInteractItem.h"

#include "engine/data/TypeRegistry.h"
#include "idle_arcade/models/InteractorCharacterModel.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "idle_arcade/views/money/MoneySuitcaseView.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(MoneySuitcaseInteractItem);

MoneySuitcaseView* MoneySuitcaseInteractItem::view() {
    if (!_view) _view = GetComponent<MoneySuitcaseView>();
    return _view.Get();
}

bool MoneySuitcaseInteractItem::CanInteract(InteractorCharacterModel* interactorModel) {
    MoneySuitcaseView* suitcase = view();
    // The view's isActive turns false as soon as Hide begins, so a closing suitcase can't be used.
    // An interactor without a view fails the cast and is refused.
    return suitcase && suitcase->isActive && interactorModel && dynamic_cast<MainCharacterView*>(interactorModel->view);
}

void MoneySuitcaseInteractItem::Interact(InteractorCharacterModel*) {
    // Checks neither the character nor isActive; both rest on CanInteract having been asked first.
    if (MoneySuitcaseView* suitcase = view()) suitcase->onInteract.Dispatch();
}

}  // namespace OrvikSDK::Modules::IdleArcade
