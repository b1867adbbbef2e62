/*
 * Turns the start and end of a character's interaction into signals on the storage's hub, each
 * carrying the character's model and the storage. Nothing is taken from the storage here.
 */
#include "idle_arcade/views/storages/ProductStorageInteractItem.h"

#include "engine/data/TypeRegistry.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/views/storages/ProductStorage.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(ProductStorageInteractItem);

ProductStorage* ProductStorageInteractItem::storage() {
    if (!_storage) _storage = GetComponent<ProductStorage>();
    return _storage.Get();
}

bool ProductStorageInteractItem::CanInteract(InteractorCharacterModel*) {
    const ProductStorage* s = storage();
    // An endless source reports -1, so testing for a positive count alone would refuse it; an
    // empty pile reports 0 and is refused.
    return s && (s->count() > 0 || s->count() == -1);
}

void ProductStorageInteractItem::Interact(InteractorCharacterModel* interactorModel) {
    // Without a storage or a hub the interaction is dropped silently.
    if (ProductStorage* s = storage(); s && s->hub)
        s->hub->Get<IASgnl::ProductStorageSignals::Interact>()->Dispatch(interactorModel, s);
}

void ProductStorageInteractItem::StopInteraction(InteractorCharacterModel* interactorModel) {
    if (ProductStorage* s = storage(); s && s->hub)
        s->hub->Get<IASgnl::ProductStorageSignals::StopInteraction>()->Dispatch(interactorModel, s);
}

}  // namespace OrvikSDK::Modules::IdleArcade
