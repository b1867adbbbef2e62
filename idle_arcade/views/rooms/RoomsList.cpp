/*
 * Adds to the list of rooms the opening price config and the decoration validators, gathered by a
 * single search.
 */
#include "idle_arcade/views/rooms/RoomsList.h"

#include "engine/data/TypeRegistry.h"
#include "idle_arcade/views/rooms/RoomAroundDecorValidator.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(RoomsList);

void RoomsList::Fields(Eng::FieldVisitor& v) {
    CachedChildrenList::Fields(v);
    v.Field("_openingPriceUpgrade", _openingPriceUpgrade);
}

const std::vector<Eng::Ref<RoomAroundDecorValidator>>& RoomsList::aroundDecorValidators() {
    if (!_decorCollected) {
        // The flag marks the search as done even when it finds nothing, so a level without
        // decorations isn't searched on each call.
        _decorCollected = true;
        std::vector<RoomAroundDecorValidator*> found;
        GetComponentsInChildren(found, true);
        _aroundDecorValidators.assign(found.begin(), found.end());
    }
    return _aroundDecorValidators;
}

}  // namespace OrvikSDK::Modules::IdleArcade
