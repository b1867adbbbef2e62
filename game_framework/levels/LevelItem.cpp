/*
 * Computes an item's bounds and finds its level on first use, and announces its destruction
 * through the hub. The bounds methods share one cached box.
 */
#include "game_framework/levels/LevelItem.h"

#include "engine/core/Debug.h"
#include "game_framework/arrangers/BoundsMB.h"
#include "game_framework/levels/Level.h"
#include "game_framework/signals/OCSgnl.h"
#include "signals_toolkit/utils/TransformExtensions.h"

namespace OrvikCore::Game {

bool LevelItem::BoundsEmpty() const {
    // Centre and size must both be zero, so a zero-sized box away from the origin still counts as
    // computed.
    return _cachedBounds.center == Eng::Vector3() && _cachedBounds.size() == Eng::Vector3();
}

const Eng::Bounds& LevelItem::bounds() {
    if (!BoundsEmpty()) return _cachedBounds;
    if (const BoundsMB* box = GetComponent<BoundsMB>()) _cachedBounds = box->ToBounds();
    else CacheBounds();
    return _cachedBounds;
}

Level* LevelItem::level() {
    if (!_cachedLevel) _cachedLevel = GetComponentInParent<Level>(true);
    return _cachedLevel.Get();
}

void LevelItem::CacheBounds(const std::vector<Eng::Renderer*>& except) {
    _cachedBounds = Tools::TransformExtensions::CalculateBounds(*transform(), except);
}

Eng::Bounds LevelItem::GetBounds(bool cached, const std::vector<Eng::Renderer*>& except) {
    // The except list only matters when the box is recomputed; a cached box is returned whatever
    // renderers it left out.
    if (cached && !BoundsEmpty()) return _cachedBounds;
    CacheBounds(except);
    return _cachedBounds;
}

void LevelItem::Destroy(float delay) {
    if (isDestroyed()) {
        Eng::Debug::LogError("This Level Item has been already destroyed.");
        return;
    }
    CoreView::Destroy(delay);
    // Listeners hear of it only after the base destroy call, and only if the item has a hub.
    if (hub) hub->Get<OCSgnl::LevelItemSignals::Destroy>()->Dispatch(this);
}

}  // namespace OrvikCore::Game
