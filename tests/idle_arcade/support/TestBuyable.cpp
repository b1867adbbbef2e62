/*
 * A buyable that keeps its paid amount in the save store, and the item that pays for it. Interact
 * gives the paying controller one callback for each step of money and one for running out; every
 * step goes through PayAndSave, and the onPayed handler moves the state to Bought.
 */
#include "tests/idle_arcade/support/TestBuyable.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "idle_arcade/controllers/scene/GraduallyPayingController.h"

namespace IdleArcadeTest {

ENG_REGISTER_TYPE(TestBuyable);
ENG_REGISTER_TYPE(TestBuyableInteractItem);

using OrvikSDK::Modules::IdleArcade::BuyableItemState;
using OrvikSDK::Modules::IdleArcade::InteractorCharacterModel;

void TestBuyable::Fields(Eng::FieldVisitor& v) {
    BuyableItemWithBuySpot::Fields(v);
    v.Field("_saveKey", _saveKey);
    v.Field("_startPrice", _startPrice);
}

void TestBuyable::Inject(Eng::Di::Injector& in) {
    IInjectable::Inject(in);
    in(_store);
}

void TestBuyable::Construct() {
    // Needs the injected store. With a price of 100, a saved 30 leaves 70 and the state Open,
    // while a saved 100 leaves nothing and gives Bought.
    _payedSave = std::make_unique<OrvikCore::Game::TheSaveProperty<int>>(_store, saveKey(), 0);
    SetPrice(_startPrice);
    SetPayed(_payedSave->value());
    SetState(leftToPay() > 0 ? BuyableItemState::Open : BuyableItemState::Bought);
    onPayed.On([this] { SetState(BuyableItemState::Bought); });
}

void TestBuyable::PayAndSave(int amount) {
    Pay(amount);
    // Saves the total paid so far, not the step, so Construct can restore it directly.
    _payedSave->value(payed());
}

void TestBuyableInteractItem::Fields(Eng::FieldVisitor& v) {
    InteractItem::Fields(v);
    v.Field("_buyable", _buyable);
}

void TestBuyableInteractItem::Inject(Eng::Di::Injector& in) {
    InteractItem::Inject(in);
    in(paying);
}

bool TestBuyableInteractItem::CanInteract(InteractorCharacterModel*) {
    TestBuyable* item = buyable();
    return item && item->state() == BuyableItemState::Open && item->leftToPay() > 0;
}

void TestBuyableInteractItem::Interact(InteractorCharacterModel*) {
    // The callbacks may run frames later, so they hold a reference and check it each time: the
    // buyable may be gone by then.
    Eng::Ref<TestBuyable> item = _buyable;
    paying->Run(
        [item](int step) {
            if (TestBuyable* payee = item.Get()) payee->PayAndSave(step);
        },
        item->leftToPay(), item->transform(),
        [item] {
            if (TestBuyable* payee = item.Get()) payee->NoMoney();
        });
}

void TestBuyableInteractItem::StopInteraction(InteractorCharacterModel*) {
    // The payment may have ended by itself before the character leaves.
    if (paying->isRunning()) paying->Stop();
}

}  // namespace IdleArcadeTest
