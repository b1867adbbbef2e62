#pragma once

#include <memory>
#include <vector>

#include "engine/data/FieldVisitor.h"
#include "game_framework/settings/Settings.h"
#include "idle_arcade/configs/ProductDataConfig.h"

namespace OrvikSDK::Modules::IdleArcade {

// Every product kind the game knows, in the HUD panel's order.
class ProductsSettings : public OrvikCore::Game::Settings<ProductsSettings> {
public:
    std::vector<std::shared_ptr<ProductDataConfig>> dataConfigs;

    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikSDK::Modules::IdleArcade
