/*
 * Holds the purchase data and tells the subclass about changes through its hooks. Each setter
 * stores the value before it calls the hook, because the hook may read it back through the
 * getters.
 */
#include "idle_arcade/views/buying/BuyableItem.h"

#include <algorithm>

namespace OrvikSDK::Modules::IdleArcade {

void BuyableItem::SetState(BuyableItemState value) {
    _state = value;
    ValidateStateInternal();
}

void BuyableItem::SetPrice(int value) {
    _price = value;
    ValidatePriceInternal();
}

void BuyableItem::SetPayed(int value) {
    _payed = value;
    ValidatePriceInternal();
}

// With a price of 100 and 90 paid, Pay(25) stores 100, not 115; nothing is left, so OnPayed runs.
// SetPayed with the full price updates the display but does not raise onPayed.
void BuyableItem::Pay(int amount) {
    _payed = std::min(_price, _payed + amount);
    ValidatePriceInternal();
    if (leftToPay() == 0) OnPayed();
}

void BuyableItem::SetAsRv(bool value) {
    _isRv = value;
    SetAsRvInternal(value);
}

void BuyableItem::OnPayed() { onPayed.Dispatch(); }

}  // namespace OrvikSDK::Modules::IdleArcade
