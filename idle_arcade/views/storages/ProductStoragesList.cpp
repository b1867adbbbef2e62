/*
 * Searches the cached storages in list order for a product id, skipping empty references and
 * giving null without a match.
 */
#include "idle_arcade/views/storages/ProductStoragesList.h"

#include "engine/data/TypeRegistry.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(ProductStoragesList);

ProductStorage* ProductStoragesList::GetByProduct(const std::string& id) {
    for (const Eng::Ref<ProductStorage>& storage : list())
        if (storage && storage->id() == id) return storage.Get();
    return nullptr;
}

}  // namespace OrvikSDK::Modules::IdleArcade
