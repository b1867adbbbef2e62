/*
 * Setters that store the new value first and then dispatch the change, and the field list that
 * names both values for the save.
 */
#include "game_framework/saves/UpgradePropertySaveData.h"

namespace OrvikCore::Game {

void UpgradePropertyInternalSaveData::level(int value) {
    _level = value;
    DispatchChange();
}

void UpgradePropertyInternalSaveData::milestone(int value) {
    _milestone = value;
    DispatchChange();
}

void UpgradePropertyInternalSaveData::SaveFields(Eng::SaveFieldVisitor& f) {
    f.Field("_level", _level);
    f.Field("_milestone", _milestone);
}

}  // namespace OrvikCore::Game
