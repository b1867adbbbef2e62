#include "idle_arcade/views/storages/HintSpots.h"

#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "idle_arcade/views/storages/LimitedProductStorage.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(MaxHintSpot);
ENG_REGISTER_TYPE(ProductHintSpot);
ENG_REGISTER_TYPE(MaxHintSpotHandler);

void ProductHintSpot::Fields(Eng::FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("_popUpPoint", _popUpPoint);
}

void HintSpotHandler::Inject(Eng::Di::Injector& in) {
    CoreView::Inject(in);
    Eng::Di::Kernel* kernel = nullptr;
    in(kernel);
    kernel->AddInitializable(this);
}

void HintSpotHandler::OnEnable() {
    CoreView::OnEnable();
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
        pile->onChange.On([self] { self->Validate(); })->OffWhen([self] { return !self; }, false);
    }
}

void MaxHintSpotHandler::ValidateInternal(bool) {
    LimitedProductStorage* pile = storage();
    if (MaxHintSpot* spot = _spot.Get()) spot->sceneObject()->SetActive(pile && pile->IsMax());
}

}  // namespace OrvikSDK::Modules::IdleArcade
