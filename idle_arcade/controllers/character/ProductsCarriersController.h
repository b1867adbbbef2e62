#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Ref.h"
#include "game_framework/controllers/ControllerInternal.h"
#include "game_framework/providers/EngineEventProvider.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikSDK::Modules::IdleArcade {

class InteractorCharacterModel;
class ProductDataConfig;
class ProductStorage;
class ProductView;
class ProductsCarrier;
class ProductsController;

// The product carriers of one character: it takes products out of the storages the character
// uses, gives them out for units and stations (lowering the kind's amount), and returns them to
// the storages they came from.
class ProductsCarriersController : public OrvikCore::Game::ControllerInternal<> {
public:
    OrvikCore::Game::EngineEventProvider* uep = nullptr;
    ProductsController* productsController = nullptr;
    // Every carrier bound in the character's context, in binding order.
    std::vector<ProductsCarrier*> productCarriers;
    // The character's carried products changed.
    OrvikSignals::TheSignal<> onChange;
    // Whether a full carrier raises Misc.Max (assistants keep quiet).
    bool allowDispatchNoSpace = true;

    ~ProductsCarriersController() override;
    void Construct() override;

    // The character's own model (its context makes it after this controller).
    InteractorCharacterModel* interactor();

    // The first carrier accepting the kind; none, with "Can't find carrier for " + id logged.
    ProductsCarrier* GetCarrier(const ProductDataConfig& config);
    ProductsCarrier* GetCarrier(const std::string& id);
    bool IsCarryingProduct(const ProductDataConfig& config) const;
    bool IsCarryingAnyProduct(const std::vector<std::shared_ptr<ProductDataConfig>>& configs) const;
    // The products in all carriers.
    int CountAll() const;
    int countAllHoldingProducts() const { return CountAll(); }
    // The last unlocked product of the kind, left in place.
    ProductView* Get(const ProductDataConfig& config);
    // Of the kinds, the product stacked last (the greatest index in its own carrier; the earlier
    // kind on equal indexes), left in place.
    ProductView* GetAnyOf(const std::vector<std::shared_ptr<ProductDataConfig>>& configs);
    // These give a product out: it leaves its carrier and its kind's amount falls by one.
    ProductView* Use(const ProductDataConfig& config);
    // As Use, quietly when none is carried.
    ProductView* Pop(const ProductDataConfig& config);
    ProductView* PopAnyOf(const std::vector<std::shared_ptr<ProductDataConfig>>& configs);
    // Nothing changes for a product that is not carried.
    ProductView* GetOut(ProductView* product);
    void DropAll();
    // Returns the carrier's products to the storages that made them; onChange 0.01 s later.
    void DropAll(ProductsCarrier* carrier);
    void DispatchNoSpace(ProductsCarrier* carrier);
    // Whether a continued take-out from the storage is registered.
    bool IsGettingOut(const ProductStorage* storage) const { return _gettingOutRoutines.contains(storage); }

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    void OnInteract(InteractorCharacterModel* interactor, ProductStorage* storage);
    void OnStopInteraction(InteractorCharacterModel* interactor, ProductStorage* storage);
    Eng::Routine RunGettingOut(Eng::Ref<ProductStorage> storage, Eng::Ref<ProductsCarrier> carrier);
    // One product out of the storage, into the carrier when it arrives.
    void TakeOne(ProductStorage& storage, ProductsCarrier& carrier, bool finish);
    void ReturnAllInternal(ProductsCarrier& carrier);
    void GaveOut(const std::string& id);

    Eng::Di::Container* _container = nullptr;
    // The routines' host may go first when the whole program ends.
    Eng::Ref<OrvikCore::Game::EngineEventProvider> _host;
    InteractorCharacterModel* _interactor = nullptr;
    std::map<const ProductStorage*, Eng::RoutineHandle> _gettingOutRoutines;
    std::vector<OrvikSignals::CallbackHandle> _subscriptions;
    // Callbacks of tweens and storages that outlive the controller find it gone.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace OrvikSDK::Modules::IdleArcade
