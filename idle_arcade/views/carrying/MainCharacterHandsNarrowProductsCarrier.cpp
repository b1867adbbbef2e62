/*
 * Carries products in the main character's hands and matches the weight of the hands' animation
 * layer to whether products are held. Construct subscribes to two hub signals, a run of gradual
 * paying and a visitor interaction, and either makes a carrier that holds something drop it all.
 * Injection has to come first: the interaction handler compares against interactor, and the drop
 * goes through carriersController.
 */
#include "idle_arcade/views/carrying/MainCharacterHandsNarrowProductsCarrier.h"

#include "engine/animation/Animator.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "game_framework/animation/AnimatorParameterApplier.h"
#include "idle_arcade/controllers/character/ProductsCarriersController.h"
#include "idle_arcade/signals/IASgnl.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(MainCharacterHandsNarrowProductsCarrier);

void MainCharacterHandsNarrowProductsCarrier::Fields(Eng::FieldVisitor& v) {
    BoundsMBArrangeProductsCarrier::Fields(v);
    v.Field("_handsCarryNarrow", _handsCarryNarrow);
}

void MainCharacterHandsNarrowProductsCarrier::Inject(Eng::Di::Injector& in) {
    BoundsMBArrangeProductsCarrier::Inject(in);
    in(carriersController)(interactor);
}

// The handlers hold a raw pointer to this carrier, so they must leave the hub before it is
// destroyed; otherwise the next signal would call into a dead object.
MainCharacterHandsNarrowProductsCarrier::~MainCharacterHandsNarrowProductsCarrier() {
    for (const OrvikSignals::CallbackHandle& handle : _subscriptions)
        if (handle && handle->IsAddedToSignal()) handle->Off();
}

void MainCharacterHandsNarrowProductsCarrier::Construct() {
    BoundsMBArrangeProductsCarrier::Construct();
    _subscriptions.push_back(hub->Get<IASgnl::GraduallyPayingSignals::Run>()->On([this] {
        if (!IsEmpty()) DropAll();
    }));
    _subscriptions.push_back(hub->Get<IASgnl::VisitorSignals::Interact>()->On(
        this, &MainCharacterHandsNarrowProductsCarrier::OnVisitorInteract));
}

// The signal names the character that interacts, and the products are dropped just when it is this
// carrier's own interactor.
void MainCharacterHandsNarrowProductsCarrier::OnVisitorInteract(InteractorCharacterModel* who, VisitorCharacterModel*) {
    if (who == interactor && !IsEmpty()) DropAll();
}

void MainCharacterHandsNarrowProductsCarrier::HandsWeight(float value) {
    if (OrvikCore::Game::AnimatorParameterApplier* hands = _handsCarryNarrow.Get()) hands->SetLayerWeight(value, 0.2f);
}

void MainCharacterHandsNarrowProductsCarrier::AddInternal(ProductView* product) {
    // Relies on the product being counted already: a size of 1 means the hands were empty before,
    // so the pose is triggered and the layer raised. A second product makes the size 2 and leaves
    // the animation alone.
    if (products().size() == 1) {
        if (OrvikCore::Game::AnimatorParameterApplier* hands = _handsCarryNarrow.Get()) hands->SetTrigger();
        HandsWeight(1);
    }
    BoundsMBArrangeProductsCarrier::AddInternal(product);
}

void MainCharacterHandsNarrowProductsCarrier::GetOutInternal(ProductView* product) {
    // Relies on the product having left the list already. Taking one of two leaves the layer
    // raised; taking the last one lowers it.
    if (IsEmpty()) HandsWeight(0);
    BoundsMBArrangeProductsCarrier::GetOutInternal(product);
}

void MainCharacterHandsNarrowProductsCarrier::DropAllInternal() {
    carriersController->DropAll(this);
    // Lowers the layer directly after the controller's drop, without an IsEmpty check.
    HandsWeight(0);
}

}  // namespace OrvikSDK::Modules::IdleArcade
