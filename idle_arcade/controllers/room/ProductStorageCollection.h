#pragma once

#include <string>
#include <vector>

#include "engine/di/Kernel.h"
#include "game_framework/controllers/ControllerInternal.h"

namespace OrvikSDK::Modules::IdleArcade {

class ProductDataConfig;
class ProductStorage;
class ProductsController;

// The product storages of one room, in registration order; registered with the scene's products
// controller so that carriers can return products to them.
class ProductStorageCollection : public OrvikCore::Game::ControllerInternal<>, public Eng::Di::IDisposable {
public:
    ProductsController* productsController = nullptr;
    std::vector<ProductStorage*> storages;

    void Construct() override;
    // "ProductStorage " + name + " is already in list." for a second registration.
    void AddStorage(ProductStorage* storage);
    // A storage that goes before its room.
    void RemoveStorage(ProductStorage* storage);
    // The room has ended: its storages are out of reach.
    void Dispose() override;
    // The first storage of the kind, or none.
    ProductStorage* GetStorage(const std::string& id) const;
    ProductStorage* GetStorage(const ProductDataConfig& config) const;
    template <class T>
    T* GetStorage(const ProductDataConfig& config) const {
        return dynamic_cast<T*>(GetStorage(config));
    }

protected:
    void Inject(Eng::Di::Injector& in) override;
};

}  // namespace OrvikSDK::Modules::IdleArcade
