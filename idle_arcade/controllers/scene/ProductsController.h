#pragma once

#include <string>
#include <vector>

#include "engine/di/Inject.h"
#include "game_framework/controllers/ControllerInternal.h"

namespace OrvikSDK::Modules::IdleArcade {

class ProductStorageCollection;
class ProductsModel;
class ProductsPanel;
class ProductsSettings;

// Changes product amounts for the game and keeps the HUD panel, when the scene has one, in step;
// holds every room's storage collection, through which carriers return products.
class ProductsController : public OrvikCore::Game::ControllerInternal<> {
public:
    ProductsModel* model = nullptr;
    // None when the HUD has no products panel.
    ProductsPanel* panel = nullptr;
    std::vector<ProductStorageCollection*> storageCollections;

    void Construct() override;

    void Add(const std::string& id, int amount, bool pulse);
    void Use(const std::string& id, bool pulse);
    void ValidatePanelAmount();
    // "ProductStorageCollection is already in list." for a second registration.
    void AddCollection(ProductStorageCollection* collection);
    // A room that ends before the scene.
    void RemoveCollection(ProductStorageCollection* collection);

    ProductsSettings& settings() const;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    void Refresh(const std::string& id, bool pulse);
};

}  // namespace OrvikSDK::Modules::IdleArcade
