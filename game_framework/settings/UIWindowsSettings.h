#pragma once

#include "engine/data/AssetRef.h"
#include "engine/data/FieldVisitor.h"

#include <string>
#include <vector>

namespace OrvikCore::Game {

// One entry of the window list: a window template under its id.
struct UIWindowRef {
    std::string id;
    Eng::AssetRef blueprintRef;
    void Fields(Eng::FieldVisitor& v);
};

// GameCoreSettings.uiWindows: the window templates by id, and the level-end windows' delays.
struct UIWindowsSettings {
    float winWindowShowDelay = 0.1f;
    float failWindowShowDelay = 0.1f;
    std::vector<UIWindowRef> blueprintRefs;
    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game
