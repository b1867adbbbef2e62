/*
 * Switches hint spots on and off to follow a pile or a carrier on the same object. Initialisation,
 * enabling, disabling and the watched component's onChange all call Validate, and ValidateInternal
 * works out the hint afresh from the current state instead of tracking what changed. The product
 * handler also holds one order pop-up, spawned and despawned through its controller.
 */
#include "idle_arcade/views/storages/HintSpots.h"

#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "idle_arcade/controllers/scene/ProductOrderController.h"
#include "idle_arcade/views/carrying/ProductsCarrier.h"
#include "idle_arcade/views/popups/OrderPopUp.h"
#include "idle_arcade/views/storages/LimitedProductStorage.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(MaxHintSpot);
ENG_REGISTER_TYPE(ProductHintSpot);
ENG_REGISTER_TYPE(MaxHintSpotHandler);
ENG_REGISTER_TYPE(ProductHintSpotHandler);

void ProductHintSpot::Fields(Eng::FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("_popUpPoint", _popUpPoint);
}

void HintSpotHandler::Inject(Eng::Di::Injector& in) {
    CoreView::Inject(in);
    in(_kernel);
}

// Once every level has its fields: a kernel that has started initialises it at once.
void HintSpotHandler::Construct() {
    CoreView::Construct();
    _kernel->AddInitializable(this);
}

void HintSpotHandler::OnEnable() {
    CoreView::OnEnable();
    // Enabling can come before injection, when the product handler's controller is still null;
    // Initialize validates later and covers that case.
    if (IsInjected()) Validate();
}

void HintSpotHandler::OnDisable() {
    CoreView::OnDisable();
    if (IsInjected()) Validate();
}

void MaxHintSpotHandler::Fields(Eng::FieldVisitor& v) {
    HintSpotHandler::Fields(v);
    v.Field("_spot", _spot);
}

LimitedProductStorage* MaxHintSpotHandler::storage() {
    if (!_storage) _storage = GetComponent<LimitedProductStorage>();
    return _storage.Get();
}

void MaxHintSpotHandler::Construct() {
    HintSpotHandler::Construct();
    if (LimitedProductStorage* pile = storage()) {
        Eng::Ref<MaxHintSpotHandler> self(this);
        // The subscription is tied to the handler through a Ref, and the Ref being empty is the
        // condition for ending it.
        pile->onChange.On([self] { self->Validate(); })->OffWhen([self] { return !self; }, false);
    }
}

void MaxHintSpotHandler::ValidateInternal(bool) {
    LimitedProductStorage* pile = storage();
    // A missing pile counts as not full, so the spot is hidden.
    if (MaxHintSpot* spot = _spot.Get()) spot->sceneObject()->SetActive(pile && pile->IsMax());
}

void ProductHintSpotHandler::Fields(Eng::FieldVisitor& v) {
    HintSpotHandler::Fields(v);
    v.Field("_spot", _spot);
    v.Field("_icon", _icon);
}

void ProductHintSpotHandler::Inject(Eng::Di::Injector& in) {
    HintSpotHandler::Inject(in);
    in(productOrderController);
}

ProductsCarrier* ProductHintSpotHandler::productsCarrier() {
    if (!_productsCarrier) _productsCarrier = GetComponent<ProductsCarrier>();
    return _productsCarrier.Get();
}

void ProductHintSpotHandler::Construct() {
    HintSpotHandler::Construct();
    if (ProductsCarrier* carrier = productsCarrier()) {
        Eng::Ref<ProductHintSpotHandler> self(this);
        carrier->onChange.On([self] { self->Validate(); })->OffWhen([self] { return !self; }, false);
    }
}

void ProductHintSpotHandler::HidePopUp() {
    // With no pop-up held there is nothing to despawn, so ValidateInternal can call this on any
    // pass.
    if (OrvikCore::Game::PopUpView* shown = _popUp.Get()) productOrderController->DespawnOrderPopUp(shown);
    _popUp = nullptr;
}

void ProductHintSpotHandler::ValidateInternal(bool) {
    // OnDisable leads here too: the pop-up is taken down with the object, while the spot is left
    // as it was, since enabling validates again.
    if (!sceneObject()->activeInHierarchy()) {
        HidePopUp();
        return;
    }
    ProductsCarrier* carrier = productsCarrier();
    // A missing carrier counts as not empty and asks for nothing.
    const bool empty = carrier && carrier->IsEmpty();
    ProductHintSpot* spot = _spot.Get();
    if (spot) spot->sceneObject()->SetActive(empty);
    // A pop-up already shown is kept, so repeated changes on an empty carrier don't spawn a second
    // one.
    if (!empty) HidePopUp();
    else if (!_popUp && spot) _popUp = productOrderController->SpawnOrderPopUp(_icon, spot->popUpPoint());
}

}  // namespace OrvikSDK::Modules::IdleArcade
