#pragma once

#include "game_framework/levels/LevelItem.h"
#include "signals_toolkit/signals/TheSignal.h"

#include <vector>

namespace OrvikSDK::Modules::IdleArcade {

class ProductView;

// A stack of products a character or a unit holds, oldest first.
class ProductsCarrier : public OrvikCore::Game::LevelItem {
public:
    OrvikSignals::TheSignal<> onChange;

    const std::vector<ProductView*>& products() const { return _products; }

protected:
    ProductsCarrier() = default;

    std::vector<ProductView*> _products;
};

}  // namespace OrvikSDK::Modules::IdleArcade
