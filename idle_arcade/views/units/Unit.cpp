/*
 * Activates a unit a single time: its own start runs first, then onActivate tells the listeners.
 */
#include "idle_arcade/views/units/Unit.h"

#include "engine/data/FieldVisitor.h"
#include "idle_arcade/views/buying/BuyableItem.h"
#include "idle_arcade/views/interact/InteractItem.h"

namespace OrvikSDK::Modules::IdleArcade {

void Unit<>::Fields(Eng::FieldVisitor& v) {
    LevelItem::Fields(v);
    v.Field("_visual", _visual);
    v.Field("_characterAtBuyPoint", _characterAtBuyPoint);
}

void Unit<>::Activate() {
    if (_isActive) return;
    // Set before the calls below, so an Activate made from within them returns at the check above.
    _isActive = true;
    ActivateInternal();
    onActivate.Dispatch();
}

}  // namespace OrvikSDK::Modules::IdleArcade
