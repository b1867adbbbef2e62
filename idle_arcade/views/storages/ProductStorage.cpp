/*
 * Makes, hands out and takes back the product objects of one storage, while subclasses decide
 * through GetOutInternal and ReturnInternal which object leaves and what happens to a returned
 * one. Construct registers the storage and sets up the pool that Create draws from. A take-out
 * runs PrepareToGetOut, then GetOut for each product, then FinishGetOut. Overlapping take-outs
 * share one request counter, so they also share one opening and one closing of the animation.
 */
#include "idle_arcade/views/storages/ProductStorage.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/upgrades/UpgradesController.h"
#include "idle_arcade/controllers/room/ProductStorageCollection.h"
#include "idle_arcade/views/products/ProductView.h"
#include "idle_arcade/views/storages/ProductGetOutAnimation.h"
#include "idle_arcade/views/storages/ProductStorageInteractItem.h"

namespace OrvikSDK::Modules::IdleArcade {

void ProductStorage::Fields(Eng::FieldVisitor& v) {
    CoreView::Fields(v);
    v.Field("_dataConfig", _dataConfig);
    v.Field("_dynamicGettingOutDelay", _dynamicGettingOutDelay);
    v.Field("_gettingOutDelay", _gettingOutDelay);
    v.Field("_gettingOutDelayUpgrade", _gettingOutDelayUpgrade);
    v.Field("_getOutAnimation", _getOutAnimation);
    v.Field("_spawnPoint", _spawnPoint);
}

void ProductStorage::Inject(Eng::Di::Injector& in) {
    CoreView::Inject(in);
    in(storageCollection)(upgradesController);
}

void ProductStorage::Construct() {
    CoreView::Construct();
    storageCollection->AddStorage(this);
    if (_dynamicGettingOutDelay) {
        _gettingOutDelayUpgradeModel = upgradesController->GetModel(_gettingOutDelayUpgrade);
        if (!_gettingOutDelayUpgradeModel)
            Eng::Debug::LogError("ProductStorage " + sceneObject()->name() + " has no getting out delay upgrade.");
    }
    _pool.emplace([this] { return NewProduct(); });
}

void ProductStorage::OnDestroy() {
    // The collection is still null when the object is destroyed before injection, and then nothing
    // was registered.
    if (storageCollection) storageCollection->RemoveStorage(this);
    CoreView::OnDestroy();
}

const std::string& ProductStorage::id() const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string none;
    return _dataConfig ? _dataConfig->id : none;
}

// Also falls back to the fixed delay when the upgrade model was not found, a case Construct has
// already logged.
float ProductStorage::gettingOutDelay() const {
    // Read at every take-out, so a level bought meanwhile counts from the next one.
    if (_dynamicGettingOutDelay && _gettingOutDelayUpgradeModel)
        return static_cast<float>(_gettingOutDelayUpgradeModel->value());
    return _gettingOutDelay;
}

ProductView* ProductStorage::NewProduct() {
    const Eng::SceneObject* blueprint = _dataConfig && _dataConfig->viewBlueprint.IsValid()
                                            ? Eng::Assets::LoadTemplate(_dataConfig->viewBlueprint.key())
                                            : nullptr;
    const ProductView* view = blueprint ? blueprint->GetComponent<ProductView>() : nullptr;
    // A missing config, an invalid blueprint key and a template without a ProductView all end
    // here.
    if (!view) {
        Eng::Debug::LogError("ProductStorage " + sceneObject()->name() + " has no product template.");
        return nullptr;
    }
    return Eng::Instantiate(view, transform());
}

ProductView* ProductStorage::Create() {
    if (!_pool) return nullptr;  // not injected yet
    ProductView* product = _pool->Spawn();
    if (!product) return nullptr;
    // A reused product is already listed, so each object is entered once. Entries stay when a
    // product goes back to the pool: the list tells what this storage made, not what is in use
    // now.
    if (!Spawned(product)) _spawnedProducts.emplace_back(product);
    if (Eng::Transform* point = _spawnPoint.Get()) product->transform()->SetPosition(point->position());
    return product;
}

void ProductStorage::ReturnToPool(ProductView* product) {
    if (_pool) _pool->Despawn(product);
}

ProductStorageInteractItem* ProductStorage::interactItem() {
    if (!_interactItem) _interactItem = GetComponent<ProductStorageInteractItem>();
    return _interactItem.Get();
}

bool ProductStorage::Spawned(const ProductView* product) const {
    return product && std::find(_spawnedProducts.begin(), _spawnedProducts.end(), product) != _spawnedProducts.end();
}

void ProductStorage::PrepareToGetOut(std::function<void()> onComplete) {
    ++_getOutRequests;
    // Only the request that raises the counter from 0 to 1 opens the box. A second taker finds 2,
    // and its callback runs at once, without waiting for a running opening to end.
    if (ProductGetOutAnimation* animation = _getOutAnimation.Get(); animation && _getOutRequests == 1)
        animation->Prepare(std::move(onComplete));
    else if (onComplete) onComplete();
}

void ProductStorage::GetOut(std::function<void(ProductView*)> onGet) {
    // Taken before the animation starts, so the pile has already changed while the box still
    // plays.
    ProductView* product = GetOutInternal();
    ProductGetOutAnimation* animation = _getOutAnimation.Get();
    // With nothing to take, onGet still runs and receives null, so callers must check the product.
    if (!product || !animation) {
        if (onGet) onGet(product);
        return;
    }
    // The animation may complete later. The callback holds a Ref instead of the raw pointer, so a
    // product destroyed in between arrives as null.
    Eng::Ref<ProductView> taken(product);
    animation->Play(product, [taken, get = std::move(onGet)] {
        if (get) get(taken.Get());
    });
}

void ProductStorage::FinishGetOut(std::function<void()> onComplete) {
    --_getOutRequests;
    // The counter is lowered first, so the last taker sees 0. With two take-outs open, the first
    // finish leaves 1 and just calls back; the second reaches 0 and closes the box.
    if (ProductGetOutAnimation* animation = _getOutAnimation.Get(); animation && _getOutRequests == 0)
        animation->Finish(std::move(onComplete));
    else if (onComplete) onComplete();
}

void ProductStorage::Return(const std::vector<ProductView*>& products) {
    std::vector<ProductView*> own;
    // Spawned is false for null, so null entries drop out here too. ReturnInternal is called even
    // when no product is left, and must accept an empty list.
    for (ProductView* product : products)
        if (Spawned(product)) own.push_back(product);
    ReturnInternal(own);
}

}  // namespace OrvikSDK::Modules::IdleArcade
