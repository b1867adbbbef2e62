#pragma once

#include "engine/scene/Ref.h"
#include "idle_arcade/views/buying/BuyableItem.h"
#include "idle_arcade/views/interact/InteractItem.h"
#include "signals_toolkit/signals/ASignal.h"

namespace OrvikSDK::Modules::IdleArcade {

// The interact item of a unit: standing on it is announced on the unit kind's signals, which the
// row controller turns into paying, a rewarded offer or using the bought unit.
template <class TUnit>
class BuyableUnitInteractItem : public InteractItem {
public:
    // The unit on the item's own object, found at the first use.
    TUnit* unit() {
        if (!_unit) _unit = GetComponent<TUnit>();
        return _unit.Get();
    }

    int priority() const override { return 2000; }
    bool CanInteract(InteractorCharacterModel*) override {
        TUnit* u = unit();
        BuyableItem* buyable = u ? u->buyableItem() : nullptr;
        return !buyable || buyable->state() != BuyableItemState::Locked;
    }
    void Interact(InteractorCharacterModel* interactorModel) override {
        if (TUnit* u = unit()) onInteractSignal()->Dispatch(interactorModel, u);
    }
    void StopInteraction(InteractorCharacterModel*) override {
        if (TUnit* u = unit()) onStopInteractionSignal()->Dispatch(u);
    }

protected:
    BuyableUnitInteractItem() = default;

    virtual OrvikSignals::ASignal<InteractorCharacterModel*, TUnit*>* onInteractSignal() = 0;
    virtual OrvikSignals::ASignal<TUnit*>* onStopInteractionSignal() = 0;

private:
    Eng::Ref<TUnit> _unit;
};

}  // namespace OrvikSDK::Modules::IdleArcade
