#pragma once

#include "game_framework/controllers/ControllerInternal.h"
#include "signals_toolkit/signals/TheSignal.h"

#include <vector>

namespace OrvikSDK::Modules::IdleArcade {

class ProductsCarrier;

// The product carriers of one character.
class ProductsCarriersController : public OrvikCore::Game::ControllerInternal<> {
public:
    // Every carrier bound in the character's context, in binding order.
    std::vector<ProductsCarrier*> productCarriers;
    // The character's carried products changed.
    OrvikSignals::TheSignal<> onChange;

    // The products in all carriers.
    int CountAll() const;
    int countAllHoldingProducts() const { return CountAll(); }

protected:
    void Inject(Eng::Di::Injector& in) override;
};

}  // namespace OrvikSDK::Modules::IdleArcade
