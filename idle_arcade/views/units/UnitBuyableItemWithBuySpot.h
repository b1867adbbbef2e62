#pragma once

#include "idle_arcade/views/buying/BuyableItemWithBuySpot.h"
#include "idle_arcade/views/interact/InteractItem.h"
#include "signals_toolkit/signals/ASignal.h"

namespace OrvikSDK::Modules::IdleArcade {

// The buyable item of a unit: its state also sets how the unit's interact item is used (an open
// unit is paid for while the player stands on it, a bought one is used once per visit), and the
// last payment announces the purchase on the unit kind's buy signal.
template <class TUnit>
class UnitBuyableItemWithBuySpot : public BuyableItemWithBuySpot<TUnit> {
protected:
    UnitBuyableItemWithBuySpot() = default;

    virtual OrvikSignals::ASignal<TUnit*>* onBuySignal() = 0;

    void ValidateStateInternal() override {
        BuyableItemWithBuySpot<TUnit>::ValidateStateInternal();
        TUnit* u = this->unit();
        InteractItem* item = u ? u->interactItem() : nullptr;
        if (!item) return;
        switch (this->state()) {
            case BuyableItemState::Open:
                item->SetEnabled(true);
                item->instant(true);
                item->continued(true);
                break;
            case BuyableItemState::Bought:
                item->SetEnabled(true);
                item->instant(true);
                item->continued(false);
                break;
            default: item->SetEnabled(false); break;
        }
    }

    void OnPayed() override {
        BuyableItemWithBuySpot<TUnit>::OnPayed();
        if (TUnit* u = this->unit()) onBuySignal()->Dispatch(u);
    }
};

}  // namespace OrvikSDK::Modules::IdleArcade
