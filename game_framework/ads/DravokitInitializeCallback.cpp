/*
 * Raises the wired event by one of two paths. A kit that is ready in Awake is only noted there and
 * answered in Start; otherwise Awake adds a listener that calls OnInitialized. Both paths end in
 * OnInitialized.
 */
#include "game_framework/ads/DravokitInitializeCallback.h"

#include "engine/data/TypeRegistry.h"
#include "engine/services/Dravokit.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(DravokitInitializeCallback);

void DravokitInitializeCallback::Fields(Eng::FieldVisitor& v) {
    v.Field("onInitialize", onInitialize);
    v.Field("destroyAfterInitialize", destroyAfterInitialize);
}

void DravokitInitializeCallback::Awake() {
    if (Eng::Dravokit::IsInitialized()) {
        _readyAtWake = true;
        return;
    }
    _listener = Eng::Dravokit::AddInitializedListener([this] { OnInitialized(); });
}

void DravokitInitializeCallback::Start() {
    if (_readyAtWake) OnInitialized();
}

void DravokitInitializeCallback::OnDisable() {
    if (_listener) Eng::Dravokit::RemoveInitializedListener(_listener);
    _listener = 0;
}

void DravokitInitializeCallback::OnInitialized() {
    // Let go before the event is raised; the zeroed handle then keeps OnDisable from removing the
    // same listener again.
    if (_listener) Eng::Dravokit::RemoveInitializedListener(_listener);
    _listener = 0;
    onInitialize.Invoke();
    if (destroyAfterInitialize) Eng::Object::Destroy(this);
}

}  // namespace OrvikCore::Game
