/*
 * Answers a product's kind id and its bounds component, and exposes the kind config as a field.
 */
#include "idle_arcade/views/products/ProductView.h"

#include "game_framework/arrangers/BoundsMB.h"

namespace OrvikSDK::Modules::IdleArcade {

const std::string& ProductView::id() const {
    // The id is returned by reference, so the empty fallback must outlive the call.
    static const std::string none;
    return _dataConfig ? _dataConfig->id : none;
}

OrvikCore::Game::BoundsMB* ProductView::bounds() {
    if (!_boundsCached) _boundsCached = GetComponent<OrvikCore::Game::BoundsMB>();
    return _boundsCached.Get();
}

void ProductView::Fields(Eng::FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("_dataConfig", _dataConfig);
}

}  // namespace OrvikSDK::Modules::IdleArcade
