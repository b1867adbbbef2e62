/*
 * Moves products between storages and one character's carriers, and reports changes through
 * onChange. An Interact signal starts either a repeating routine or a single take-out, and both go
 * through TakeOne, which adds the product once the storage delivers it. Products given out leave
 * their carrier first, then GaveOut updates the kind's amount and dispatches onChange. Work that
 * finishes later holds Refs to scene objects and a weak pointer to _life, because the storage, the
 * carrier or this controller may be gone by then.
 */
#include "idle_arcade/controllers/character/ProductsCarriersController.h"

#include "engine/core/Debug.h"
#include "engine/di/Container.h"
#include "engine/routines/RoutineHost.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game_framework/providers/EngineEventProvider.h"
#include "idle_arcade/controllers/room/ProductStorageCollection.h"
#include "idle_arcade/controllers/scene/ProductsController.h"
#include "idle_arcade/models/InteractorCharacterModel.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/views/carrying/ProductsCarrier.h"
#include "idle_arcade/views/products/ProductView.h"
#include "idle_arcade/views/storages/ProductStorage.h"
#include "idle_arcade/views/storages/ProductStorageInteractItem.h"

namespace OrvikSDK::Modules::IdleArcade {

using Storage = IASgnl::ProductStorageSignals;

void ProductsCarriersController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(uep)(productsController)(productCarriers)(_container);
}

ProductsCarriersController::~ProductsCarriersController() {
    for (const OrvikSignals::CallbackHandle& handle : _subscriptions)
        if (handle && handle->IsAddedToSignal()) handle->Off();
    // The routines run member code of this object, so they are stopped before it goes. The Ref is
    // asked instead of uep, since it tells whether the host still exists.
    if (OrvikCore::Game::EngineEventProvider* host = _host.Get())
        for (const auto& [storage, routine] : _gettingOutRoutines) host->StopRoutine(routine);
}

void ProductsCarriersController::Construct() {
    ControllerInternal::Construct();
    _host = uep;
    _subscriptions.push_back(hub->Get<Storage::Interact>()->On(this, &ProductsCarriersController::OnInteract));
    _subscriptions.push_back(
        hub->Get<Storage::StopInteraction>()->On(this, &ProductsCarriersController::OnStopInteraction));
}

InteractorCharacterModel* ProductsCarriersController::interactor() {
    // A failed lookup is not cached: each call tries again until the model exists.
    if (!_interactor && _container) _interactor = _container->TryResolve<InteractorCharacterModel>();
    return _interactor;
}

// Taking products out of storages

void ProductsCarriersController::OnInteract(InteractorCharacterModel* who, ProductStorage* storage) {
    // The signal names who interacts; other characters' interactions end here. A null storage also
    // ends here, so null never becomes a key of _gettingOutRoutines.
    if (who != interactor() || !storage || !storage->dataConfig()) return;
    ProductsCarrier* carrier = GetCarrier(*storage->dataConfig());
    if (!carrier) return;
    if (!carrier->HasSpace()) {
        DispatchNoSpace(carrier);
        return;
    }
    const ProductStorageInteractItem* item = storage->interactItem();
    if (item && item->continued()) {
        // An entry stands for an interaction, not for a running routine: a routine that ended by
        // itself, on a full carrier or an empty storage, keeps its entry until OnStopInteraction.
        if (_gettingOutRoutines.contains(storage)) {
            Eng::Debug::LogError("Already running getting out for Product Storage " + storage->sceneObject()->name());
            return;
        }
        _gettingOutRoutines[storage] = uep->StartRoutine(RunGettingOut(storage, carrier));
    } else if (item && item->repeatable()) {
        Eng::Ref<ProductStorage> from(storage);
        Eng::Ref<ProductsCarrier> into(carrier);
        std::weak_ptr<int> life = _life;
        storage->PrepareToGetOut([this, from, into, life] {
            if (life.expired() || !from) return;
            // Without the carrier nothing can be taken, but the storage has been prepared, so the
            // get-out is still closed.
            if (!into) {
                from->FinishGetOut({});
                return;
            }
            TakeOne(*from, *into, true);
        });
    }
}

Eng::Routine ProductsCarriersController::RunGettingOut(Eng::Ref<ProductStorage> storage,
                                                       Eng::Ref<ProductsCarrier> carrier) {
    // The flag is shared with the callback because StopRoutine can end this coroutine while the
    // storage still holds that callback.
    auto ready = std::make_shared<bool>(false);
    storage->PrepareToGetOut([ready] { *ready = true; });
    // Frame by frame, not through a predicate: g++ 12 destroys a co_await's temporary closure twice.
    while (!*ready && storage) co_await Eng::WaitForNextFrame();
    if (!storage) co_return;
    // Read once after the preparation, so a changed delay counts only from the next interaction.
    const float delay = storage->gettingOutDelay();
    for (;;) {
        // Either object may have gone during the wait, so both are checked on every pass. Space is
        // checked before stock: a full carrier reports it even when the storage is empty too.
        if (!storage || !carrier) co_return;
        if (!carrier->HasSpace()) {
            DispatchNoSpace(carrier.Get());
            co_return;
        }
        if (!storage->Has()) co_return;
        TakeOne(*storage, *carrier, false);
        co_await Eng::WaitForSeconds(delay);
    }
}

void ProductsCarriersController::TakeOne(ProductStorage& storage, ProductsCarrier& carrier, bool finish) {
    // The storage calls back when the product is out, perhaps after the caller's references have
    // ended, so the callback holds Refs instead of them.
    Eng::Ref<ProductStorage> from(&storage);
    Eng::Ref<ProductsCarrier> into(&carrier);
    std::weak_ptr<int> life = _life;
    storage.GetOut([this, from, into, life, finish](ProductView* product) {
        if (product) {
            // A carrier gone meanwhile: the product goes back rather than being lost.
            if (into && !life.expired())
                into->Add(product, true, [this, life] {
                    if (!life.expired()) onChange.Dispatch();
                });
            else if (from) from->Return({product});
        }
        // Reached without a product as well, so a single take-out closes even when nothing came.
        // The continued routine passes false, and OnStopInteraction closes the get-out instead.
        if (finish && from) from->FinishGetOut({});
    });
}

void ProductsCarriersController::OnStopInteraction(InteractorCharacterModel* who, ProductStorage* storage) {
    if (who != interactor()) return;
    const auto it = _gettingOutRoutines.find(storage);
    if (it == _gettingOutRoutines.end()) return;
    // A found entry proves that the storage is not null. The routine is stopped before the get-out
    // is closed, so it takes nothing more afterwards, and closing happens even if it had ended
    // already.
    uep->StopRoutine(it->second);
    _gettingOutRoutines.erase(it);
    storage->FinishGetOut({});
}

// Queries

ProductsCarrier* ProductsCarriersController::GetCarrier(const ProductDataConfig& config) { return GetCarrier(config.id); }

ProductsCarrier* ProductsCarriersController::GetCarrier(const std::string& id) {
    // Binding order decides: the first accepting carrier is returned even when it is full and a
    // later one accepts the same kind.
    for (ProductsCarrier* carrier : productCarriers)
        if (carrier->IsAccepting(id)) return carrier;
    Eng::Debug::LogError("Can't find carrier for " + id);
    return nullptr;
}

bool ProductsCarriersController::IsCarryingProduct(const ProductDataConfig& config) const {
    for (const ProductsCarrier* carrier : productCarriers)
        if (carrier->Has(config)) return true;
    return false;
}

bool ProductsCarriersController::IsCarryingAnyProduct(
    const std::vector<std::shared_ptr<ProductDataConfig>>& configs) const {
    for (const auto& config : configs)
        if (config && IsCarryingProduct(*config)) return true;
    return false;
}

int ProductsCarriersController::CountAll() const {
    int count = 0;
    for (const ProductsCarrier* carrier : productCarriers) count += static_cast<int>(carrier->products().size());
    return count;
}

ProductView* ProductsCarriersController::Get(const ProductDataConfig& config) {
    ProductsCarrier* carrier = GetCarrier(config);
    return carrier ? carrier->GetLast(config, false) : nullptr;
}

ProductView* ProductsCarriersController::GetAnyOf(const std::vector<std::shared_ptr<ProductDataConfig>>& configs) {
    ProductView* best = nullptr;
    int bestIndex = -1;
    for (const auto& config : configs) {
        if (!config) continue;
        ProductsCarrier* carrier = GetCarrier(*config);
        ProductView* candidate = carrier ? carrier->GetLast(*config, false) : nullptr;
        if (!candidate) continue;
        const int index = carrier->LastIndexOf(*config);
        // Starting from -1 lets index 0 win. With kinds A, B and C at indexes 1, 4 and 4, the best
        // goes from A to B and stays there, since 4 > 4 is false.
        if (index > bestIndex) best = candidate, bestIndex = index;
    }
    return best;
}

// Giving products out

void ProductsCarriersController::GaveOut(const std::string& id) {
    // Callers take the product off its carrier first, so listeners of onChange find both the
    // carrier and the amount up to date.
    productsController->Use(id, true);
    onChange.Dispatch();
}

ProductView* ProductsCarriersController::Use(const ProductDataConfig& config) {
    ProductsCarrier* carrier = GetCarrier(config);
    ProductView* product = carrier ? carrier->GetOutLast(config) : nullptr;
    if (product) GaveOut(config.id);
    return product;
}

ProductView* ProductsCarriersController::Pop(const ProductDataConfig& config) {
    ProductsCarrier* carrier = GetCarrier(config);
    // Looks before taking, so the carrier is asked to give out only a product it has, and a miss
    // changes no amount.
    ProductView* product = carrier ? carrier->GetLast(config, false) : nullptr;
    if (!product) return nullptr;
    carrier->GetOut(product);
    GaveOut(config.id);
    return product;
}

ProductView* ProductsCarriersController::PopAnyOf(const std::vector<std::shared_ptr<ProductDataConfig>>& configs) {
    ProductView* product = GetAnyOf(configs);
    return product ? GetOut(product) : nullptr;
}

ProductView* ProductsCarriersController::GetOut(ProductView* product) {
    if (!product) return nullptr;
    ProductsCarrier* carrier = GetCarrier(product->id());
    // The product is returned here and in the case below too, so a non-null result does not prove
    // that it was carried or that an amount fell.
    if (!carrier) return product;
    if (!carrier->Contains(product)) {
        carrier->GetOut(product);  // logs that it is not carried; the amount stays
        return product;
    }
    carrier->GetOut(product);
    GaveOut(product->id());
    return product;
}

// Dropping everything

void ProductsCarriersController::DropAll() {
    // This body neither returns products to storages nor dispatches onChange; the overload that
    // takes a carrier does both.
    for (ProductsCarrier* carrier : productCarriers) carrier->DropAll();
}

void ProductsCarriersController::DropAll(ProductsCarrier* carrier) {
    if (!carrier) return;
    // The products go back at once; only the signal waits, and it is dropped if the controller
    // goes within the delay.
    ReturnAllInternal(*carrier);
    std::weak_ptr<int> life = _life;
    Eng::Tweens::DelayedCall(0.01f, [this, life] {
        if (!life.expired()) onChange.Dispatch();
    });
}

// The products go back into stock: amounts do not change.
void ProductsCarriersController::ReturnAllInternal(ProductsCarrier& carrier) {
    std::vector<ProductView*> ofKind;
    for (const ProductStorageCollection* collection : productsController->storageCollections) {
        for (ProductStorage* storage : collection->storages) {
            ofKind.clear();
            // Matches are gathered first and returned after the loop, so Return may change the
            // carrier's list without breaking the iteration. With A, B, A carried, a storage of
            // kind A gets two products in one call. A product whose id fits no storage is not
            // handed to any.
            for (ProductView* product : carrier.products())
                if (product->id() == storage->id()) ofKind.push_back(product);
            storage->Return(ofKind);
        }
    }
}

void ProductsCarriersController::DispatchNoSpace(ProductsCarrier* carrier) {
    if (!allowDispatchNoSpace || !carrier) return;
    Eng::Vector3 position = carrier->transform()->position();
    // The signal's point is put at height zero: a carrier at (2, 1.5, 3) reports (2, 0, 3).
    position.y = 0;
    hub->Get<IASgnl::Misc::Max>()->Dispatch(position);
}

}  // namespace OrvikSDK::Modules::IdleArcade
