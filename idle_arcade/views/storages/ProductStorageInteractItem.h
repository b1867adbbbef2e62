#pragma once

#include "engine/scene/Ref.h"
#include "idle_arcade/views/interact/InteractItem.h"
#include "idle_arcade/views/storages/ProductStorage.h"

namespace OrvikSDK::Modules::IdleArcade {

// The storage's item: using it takes products out, continued (while the character stands there)
// or repeatable (one per use) as the designer set the item.
class ProductStorageInteractItem : public InteractItem {
public:
    int priority() const override { return 1000; }
    // A pile with products, or an endless source.
    bool CanInteract(InteractorCharacterModel* interactorModel) override;
    // Dispatch ProductStorageSignals.Interact and StopInteraction on the storage's hub.
    void Interact(InteractorCharacterModel* interactorModel) override;
    void StopInteraction(InteractorCharacterModel* interactorModel) override;

    // The storage on the same object, found on first use and kept.
    ProductStorage* storage();

private:
    Eng::Ref<ProductStorage> _storage;
};

}  // namespace OrvikSDK::Modules::IdleArcade
