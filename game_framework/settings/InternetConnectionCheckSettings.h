#pragma once

#include "engine/data/FieldVisitor.h"
#include "game_framework/settings/PlatformDecoupledConfig.h"

namespace OrvikCore::Game {

// GameCoreSettings.internetConnectionCheck: the connection watchdog; whether a lost connection blocks play.
struct InternetConnectionCheckSettings {
    BoolPlatformDecoupledConfig enable;
    BoolPlatformDecoupledConfig blockGameWhenNoConnection;
    IntPlatformDecoupledConfig interval{10};
    // The page whose answer proves the connection.
    StringPlatformDecoupledConfig url{"https://www.google.com/"};
    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game
