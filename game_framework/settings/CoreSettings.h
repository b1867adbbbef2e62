#pragma once

#include "engine/data/FieldVisitor.h"

namespace OrvikCore::Game {

// GameCoreSettings.core: start-up switches.
struct CoreSettings {
    bool initializeOnLoadPreProjectContext = false;
    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game
