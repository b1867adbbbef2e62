#pragma once

#include <memory>
#include <vector>

#include "engine/data/FieldVisitor.h"
#include "game_framework/settings/DataConfig.h"
#include "idle_arcade/configs/ProductDataConfig.h"

namespace OrvikSDK::Modules::IdleArcade {

// Product kinds accepted together, so that a carrier or a room can name a whole group at once.
class ProductsGroupDataConfig : public OrvikCore::Game::DataConfig {
public:
    std::vector<std::shared_ptr<ProductDataConfig>> items;

    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikSDK::Modules::IdleArcade
