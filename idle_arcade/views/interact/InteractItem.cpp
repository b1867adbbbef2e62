/*
 * Supplies the shared settings of usable items, the spot look-up and the default answers: any
 * character may use an item, and stopping does nothing.
 */
#include "idle_arcade/views/interact/InteractItem.h"

#include "engine/data/FieldVisitor.h"
#include "idle_arcade/views/interact/InteractSpot.h"

namespace OrvikSDK::Modules::IdleArcade {

void InteractItem::Fields(Eng::FieldVisitor& v) {
    InjCoreBehaviour::Fields(v);
    v.Field("_interactPopUpPoint", _interactPopUpPoint);
    v.Field("_interactPopUpIcon", _interactPopUpIcon);
    v.Field("_interactTimeout", _interactTimeout);
    v.Field("_instant", _instant);
    v.Field("_continued", _continued);
    v.Field("_repeatable", _repeatable);
    v.Field("_useSpots", _useSpots);
    v.Field("_spots", _spots);
}

bool InteractItem::IsSpotCollider(const Eng::Collider* collider) const {
    // Unset entries in the list are skipped.
    for (const Eng::Ref<InteractSpot>& spot : _spots)
        if (spot && spot->collider() == collider) return true;
    return false;
}

bool InteractItem::CanInteract(InteractorCharacterModel*) { return true; }

// Only items that keep working while the character stays need to override this.
void InteractItem::StopInteraction(InteractorCharacterModel*) {}

}  // namespace OrvikSDK::Modules::IdleArcade
