/*
 * Records the opened rooms as a list without duplicates: the write looks the id up first and
 * appends only a new one. No method here takes an id out again.
 */
#include "idle_arcade/saves/RoomsSaveData.h"

#include <algorithm>

namespace OrvikSDK::Modules::IdleArcade {

bool RoomsInternalSaveData::IsRoomActive(const std::string& id) const {
    return _active && std::find(_active->begin(), _active->end(), id) != _active->end();
}

void RoomsInternalSaveData::SetRoomActive(const std::string& id) {
    if (IsRoomActive(id)) return;
    if (!_active) _active.emplace();
    _active->push_back(id);
    DispatchChange();
}

const std::vector<std::string>& RoomsInternalSaveData::active() const {
    // The method returns a reference, so the empty case needs an object that outlives the call.
    static const std::vector<std::string> none;
    return _active ? *_active : none;
}

void RoomsInternalSaveData::SaveFields(Eng::SaveFieldVisitor& f) { f.Field("_active", _active); }

}  // namespace OrvikSDK::Modules::IdleArcade
