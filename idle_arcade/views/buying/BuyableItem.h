#pragma once

#include "game_framework/core/CoreBehaviour.h"
#include "idle_arcade/views/buying/BuyableItemState.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikSDK::Modules::IdleArcade {

// Something the player buys with money (a unit, the spot that opens a room): its price, what has
// been paid so far, whether a rewarded video buys it instead, and its state. Its owner sets and
// saves all of these; what the state and the price look like is the subclass's.
class BuyableItem : public OrvikCore::Game::CoreBehaviour {
public:
    // Local to the item: the last step of a payment has been paid.
    OrvikSignals::TheSignal<> onPayed;

    int price() const { return _price; }
    int payed() const { return _payed; }
    bool isRv() const { return _isRv; }
    BuyableItemState state() const { return _state; }
    // Never below 0.
    int leftToPay() const { return _price - _payed > 0 ? _price - _payed : 0; }

    void SetState(BuyableItemState value);
    void SetPrice(int value);
    void SetPayed(int value);
    // Adds `amount`, never beyond the price; the step that leaves nothing to pay raises onPayed.
    void Pay(int amount);
    void SetAsRv(bool value);

    // The player tried to pay with no money.
    virtual void NoMoney() = 0;

protected:
    BuyableItem() = default;

    virtual void ValidateStateInternal() = 0;
    virtual void SetAsRvInternal(bool value) = 0;
    virtual void ValidatePriceInternal() = 0;
    virtual void OnPayed();

private:
    int _price = 0;
    int _payed = 0;
    bool _isRv = false;
    BuyableItemState _state = BuyableItemState::Hidden;
};

}  // namespace OrvikSDK::Modules::IdleArcade
