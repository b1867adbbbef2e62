/*
 * Looks up and stores config values in a map created by the first SetValue. A lookup copies the
 * value out, so changing the copy neither alters nor saves the record.
 */
#include "game_framework/saves/ConfigPropertiesSaveData.h"

namespace OrvikCore::Game {

bool ConfigPropertiesInternalSaveData::TryGetValue(const std::string& key, Eng::SaveTypedValue& value) const {
    if (_configs) {
        if (const auto it = _configs->find(key); it != _configs->end()) {
            value = it->second;
            return true;
        }
    }
    // A miss resets the output, so a fallback placed there beforehand is lost.
    value = {};
    return false;
}

void ConfigPropertiesInternalSaveData::SetValue(const std::string& key, Eng::SaveTypedValue value) {
    if (!_configs) _configs.emplace();
    (*_configs)[key] = std::move(value);
    DispatchChange();
}

void ConfigPropertiesInternalSaveData::SaveFields(Eng::SaveFieldVisitor& f) { f.Field("_configs", _configs); }

}  // namespace OrvikCore::Game
