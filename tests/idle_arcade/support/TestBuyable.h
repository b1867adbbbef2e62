#pragma once

#include <memory>
#include <string>

#include "engine/di/Inject.h"
#include "engine/services/SaveStore.h"
#include "game_framework/saves/SaveProperty.h"
#include "idle_arcade/views/buying/BuyableItemWithBuySpot.h"
#include "idle_arcade/views/interact/InteractItem.h"

namespace OrvikSDK::Modules::IdleArcade {
class GraduallyPayingController;
}

namespace IdleArcadeTest {

// A buyable thing of the test level, as a unit row keeps one: its price, and what has been paid,
// saved under its key after every step of a payment; bought once paid.
class TestBuyable : public OrvikSDK::Modules::IdleArcade::BuyableItemWithBuySpot<>, public Eng::Di::IInjectable {
public:
    void Construct() override;
    // Pays and saves in the same frame as the money taken for it.
    void PayAndSave(int amount);
    std::string saveKey() const { return _saveKey + "Payed"; }

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    std::string _saveKey = "TestBuyable";
    int _startPrice = 100;
    std::shared_ptr<Eng::ISaveStore> _store;
    std::unique_ptr<OrvikCore::Game::TheSaveProperty<int>> _payedSave;
};

// Standing on the buyable's spot pays for it; leaving stops the payment.
class TestBuyableInteractItem : public OrvikSDK::Modules::IdleArcade::InteractItem {
public:
    OrvikSDK::Modules::IdleArcade::GraduallyPayingController* paying = nullptr;

    int priority() const override { return 2000; }
    bool CanInteract(OrvikSDK::Modules::IdleArcade::InteractorCharacterModel* interactorModel) override;
    void Interact(OrvikSDK::Modules::IdleArcade::InteractorCharacterModel* interactorModel) override;
    void StopInteraction(OrvikSDK::Modules::IdleArcade::InteractorCharacterModel* interactorModel) override;
    TestBuyable* buyable() const { return _buyable.Get(); }

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    Eng::Ref<TestBuyable> _buyable;
};

}  // namespace IdleArcadeTest
