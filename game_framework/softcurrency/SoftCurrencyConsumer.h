#pragma once

#include "engine/scene/Ref.h"
#include "game_framework/softcurrency/PickUpType.h"
#include "game_framework/softcurrency/SoftCurrencyView.h"
#include "game_framework/views/CoreView.h"

namespace OrvikCore::Game {

class SoftCurrencyCarrierContainer;
class SoftCurrencyConsumersController;

// A scene object that takes money pieces: credited with a piece's capacity when it picks one.
// A carrier consumer shows its money as pieces stacked on its carrier: filled when it is injected,
// thinned out as its money is spent.
class SoftCurrencyConsumer : public CoreView {
public:
    SoftCurrencyConsumersController* consumersController = nullptr;
    SoftCurrencyView::Pool* pool3D = nullptr;
    // While false, pieces ignore this consumer.
    bool canPickUp = true;

    // The consumer's money.
    virtual double collectedAmount() = 0;
    virtual void AddCurrency(int amount) = 0;
    // `amount` was just taken from the consumer's money: a carrier loses a matching share of its
    // pieces, keeping the last one while a whole unit is left.
    virtual void OnUse(double amount);

    PickUpType pickUpType() const { return _pickUpType; }
    SoftCurrencyCarrierContainer* carrierContainer() const { return _carrierContainer.Get(); }
    bool IsCarrierType() const { return _pickUpType == PickUpType::Carrier; }

    // Registers with the consumers controller and fills the carrier.
    void Construct() override;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    SoftCurrencyConsumer() = default;
    void Inject(Eng::Di::Injector& in) override;
    void OnDestroy() override;

    PickUpType _pickUpType = PickUpType::None;
    Eng::Ref<SoftCurrencyCarrierContainer> _carrierContainer;

private:
    void FillCarrier();
};

}  // namespace OrvikCore::Game
