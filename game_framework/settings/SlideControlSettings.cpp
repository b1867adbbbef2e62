/*
 * Finds a slide control entry by its id and hands the entry list to a field visitor.
 */
#include "game_framework/settings/SlideControlSettings.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(SlideControlSettings);

// Scans in list order, so the first of two equal ids wins. The result points into settings and is
// invalid once that vector reallocates or is destroyed.
const SlideControlSettings::Settings* SlideControlSettings::GetById(const std::string& id) const {
    for (const Settings& entry : settings)
        if (entry.id == id) return &entry;
    return nullptr;
}

void SlideControlSettings::Settings::Fields(Eng::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("sensitivityDeltaInput", sensitivityDeltaInput);
    v.Field("sensitivityDeltaOutput", sensitivityDeltaOutput);
    v.Field("clampOffset", clampOffset);
    v.Field("offsetMinMax", offsetMinMax);
}

void SlideControlSettings::Fields(Eng::FieldVisitor& v) { v.Field("settings", settings); }

}  // namespace OrvikCore::Game
