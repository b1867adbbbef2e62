/*
 * Keeps booster amounts in a map created by the first SetAmount. Has tells a stored 0 from a
 * missing booster, while GetAmount gives 0 for both.
 */
#include "game_framework/saves/BoostersSaveData.h"

namespace OrvikCore::Game {

bool BoostersInternalSaveData::Has(const std::string& boosterId) const {
    return _boostersAmount && _boostersAmount->contains(boosterId);
}

int BoostersInternalSaveData::GetAmount(const std::string& boosterId) const {
    if (!_boostersAmount) return 0;
    const auto it = _boostersAmount->find(boosterId);
    return it == _boostersAmount->end() ? 0 : it->second;
}

// Replaces the amount rather than adding to it: 5 followed by SetAmount(id, 2) leaves 2.
void BoostersInternalSaveData::SetAmount(const std::string& boosterId, int value) {
    if (!_boostersAmount) _boostersAmount.emplace();
    (*_boostersAmount)[boosterId] = value;
    DispatchChange();
}

void BoostersInternalSaveData::SaveFields(Eng::SaveFieldVisitor& f) { f.Field("_boostersAmount", _boostersAmount); }

}  // namespace OrvikCore::Game
