#pragma once

#include <string>

#include "game_framework/collections/CachedChildrenList.h"
#include "idle_arcade/views/storages/ProductStorage.h"

namespace OrvikSDK::Modules::IdleArcade {

// The storages found under an object, cached.
class ProductStoragesList : public OrvikCore::Game::CachedChildrenList<ProductStorage> {
public:
    // The first storage of the kind, or none.
    ProductStorage* GetByProduct(const std::string& id);
    ProductStorage* GetByProduct(const ProductDataConfig& config) { return GetByProduct(config.id); }
};

}  // namespace OrvikSDK::Modules::IdleArcade
