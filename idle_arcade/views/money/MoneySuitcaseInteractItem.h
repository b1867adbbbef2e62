#pragma once

#include "engine/scene/Ref.h"
#include "idle_arcade/views/interact/InteractItem.h"

namespace OrvikSDK::Modules::IdleArcade {

class MoneySuitcaseView;

// The suitcase's item: the player, and only the player, opens the shown suitcase.
class MoneySuitcaseInteractItem : public InteractItem {
public:
    static constexpr int kPriority = 500;

    int priority() const override { return kPriority; }
    bool CanInteract(InteractorCharacterModel* interactorModel) override;
    // Raises the view's onInteract.
    void Interact(InteractorCharacterModel* interactorModel) override;

    // The view on the same object, found on first use and kept.
    MoneySuitcaseView* view();

private:
    Eng::Ref<MoneySuitcaseView> _view;
};

}  // namespace OrvikSDK::Modules::IdleArcade
