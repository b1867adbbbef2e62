/*
 * Turns a buyable item's state, price and video flag into calls on its buy spot. An item without a
 * spot still shows and hides its own object.
 */
#include "idle_arcade/views/buying/BuyableItemWithBuySpot.h"

#include "engine/data/FieldVisitor.h"

namespace OrvikSDK::Modules::IdleArcade {

void BuyableItemWithBuySpot<>::Fields(Eng::FieldVisitor& v) {
    BuyableItem::Fields(v);
    v.Field("_buySpot", _buySpot);
}

void BuyableItemWithBuySpot<>::ValidateStateInternal() {
    // Hidden leaves the spot untouched, since the whole item is inactive; the next other state
    // sets the spot up again.
    if (state() == BuyableItemState::Hidden) {
        sceneObject()->SetActive(false);
        return;
    }
    sceneObject()->SetActive(true);
    BuySpot* spot = buySpot();
    if (!spot) return;
    spot->sceneObject()->SetActive(state() != BuyableItemState::Bought);
    // Open and Bought both unlock, which also makes the spot choose again between price and badge.
    spot->SetLocked(state() == BuyableItemState::Locked);
}

void BuyableItemWithBuySpot<>::SetAsRvInternal(bool value) {
    if (BuySpot* spot = buySpot()) spot->SetAsRv(value);
}

void BuyableItemWithBuySpot<>::ValidatePriceInternal() {
    // The spot gets the remainder, not the full price: with a price of 100 and 30 paid it shows
    // 70.
    if (BuySpot* spot = buySpot()) spot->SetPrice(leftToPay());
}

void BuyableItemWithBuySpot<>::NoMoney() {
    if (BuySpot* spot = buySpot()) spot->NoMoney();
}

}  // namespace OrvikSDK::Modules::IdleArcade
