#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game_framework/upgrades/UpgradePropertyDataConfig.h"
#include "game_framework/views/CoreView.h"
#include "idle_arcade/configs/ProductDataConfig.h"
#include "signals_toolkit/helpers/SimplePool.h"

namespace OrvikCore::Game {
class UpgradePropertyModel;
class UpgradesController;
}  // namespace OrvikCore::Game

namespace OrvikSDK::Modules::IdleArcade {

class ProductGetOutAnimation;
class ProductStorageCollection;
class ProductStorageInteractItem;
class ProductView;

// A place in a room where characters take products of one kind: a pile (limited) or an endless
// source (infinite). A take-out is prepared, gets products out one at a time and is finished; the
// box animation opens with the first prepared take-out and closes with the last finished one, so
// every prepared take-out must be finished once.
class ProductStorage : public OrvikCore::Game::CoreView {
public:
    // The room's collection.
    ProductStorageCollection* storageCollection = nullptr;
    OrvikCore::Game::UpgradesController* upgradesController = nullptr;

    void Construct() override;
    void OnDestroy() override;

    // -1 for an infinite source.
    virtual int count() const = 0;
    virtual bool Has() const = 0;

    void PrepareToGetOut(std::function<void()> onComplete);
    // Takes a product at once and hands it over, after the box animation when there is one. A
    // pile emptied by another taker meanwhile hands over none, at once.
    void GetOut(std::function<void(ProductView*)> onGet);
    void FinishGetOut(std::function<void()> onComplete);
    // Takes back, in list order, the products of the list that this storage made; ignores others.
    void Return(const std::vector<ProductView*>& products);
    // A free product object of the kind (a new one when none is free), at the spawn point when
    // there is one; in no pile yet.
    ProductView* Create();

    const std::shared_ptr<ProductDataConfig>& dataConfig() const { return _dataConfig; }
    const std::string& id() const;
    // Seconds between two products of a continued take-out: the upgrade's current value when the
    // delay is dynamic, else the fixed delay.
    float gettingOutDelay() const;
    bool IsDynamicGettingOutDelay() const { return _dynamicGettingOutDelay; }
    int getOutRequests() const { return _getOutRequests; }
    bool Spawned(const ProductView* product) const;
    // The item on the same object, found on first use and kept.
    ProductStorageInteractItem* interactItem();

    void Fields(Eng::FieldVisitor& v) override;

protected:
    ProductStorage() = default;
    void Inject(Eng::Di::Injector& in) override;

    virtual void ReturnInternal(const std::vector<ProductView*>& products) = 0;
    // None when there is nothing to take.
    virtual ProductView* GetOutInternal() = 0;
    // Free product objects, made under the storage.
    void ReturnToPool(ProductView* product);

    std::shared_ptr<ProductDataConfig> _dataConfig;
    bool _dynamicGettingOutDelay = false;
    float _gettingOutDelay = 0;
    std::shared_ptr<OrvikCore::Game::UpgradePropertyDataConfig> _gettingOutDelayUpgrade;
    Eng::Ref<ProductGetOutAnimation> _getOutAnimation;
    Eng::Ref<Eng::Transform> _spawnPoint;

private:
    ProductView* NewProduct();

    Eng::Ref<ProductStorageInteractItem> _interactItem;
    OrvikCore::Game::UpgradePropertyModel* _gettingOutDelayUpgradeModel = nullptr;
    std::vector<Eng::Ref<ProductView>> _spawnedProducts;
    std::optional<OrvikCore::Plugins::Tools::OrvikTools::LittleHelpers::SimplePool<ProductView>> _pool;
    int _getOutRequests = 0;
};

}  // namespace OrvikSDK::Modules::IdleArcade
