/*
 * Keeps a room's storages as plain pointers and finds them by product id with a linear search.
 * Construct registers the collection with the products controller and Dispose takes it out again,
 * so that controller must still exist then. A storage has to be removed before it is destroyed, or
 * a later lookup reads a dead pointer.
 */
#include "idle_arcade/controllers/room/ProductStorageCollection.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "idle_arcade/configs/ProductDataConfig.h"
#include "idle_arcade/controllers/scene/ProductsController.h"
#include "idle_arcade/views/storages/ProductStorage.h"

namespace OrvikSDK::Modules::IdleArcade {

void ProductStorageCollection::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(productsController);
}

void ProductStorageCollection::Construct() {
    ControllerInternal::Construct();
    productsController->AddCollection(this);
}

void ProductStorageCollection::AddStorage(ProductStorage* storage) {
    // Compares pointers, not ids: two storages of the same product are both accepted, and
    // GetStorage returns the one added first.
    if (std::find(storages.begin(), storages.end(), storage) != storages.end()) {
        Eng::Debug::LogError("ProductStorage " + storage->sceneObject()->name() + " is already in list.");
        return;
    }
    storages.push_back(storage);
}

void ProductStorageCollection::RemoveStorage(ProductStorage* storage) { std::erase(storages, storage); }

void ProductStorageCollection::Dispose() {
    // A RemoveStorage that arrives after this finds nothing to erase and does no harm.
    storages.clear();
    productsController->RemoveCollection(this);
}

ProductStorage* ProductStorageCollection::GetStorage(const std::string& id) const {
    for (ProductStorage* storage : storages)
        if (storage->id() == id) return storage;
    return nullptr;
}

ProductStorage* ProductStorageCollection::GetStorage(const ProductDataConfig& config) const {
    return GetStorage(config.id);
}

}  // namespace OrvikSDK::Modules::IdleArcade
