#pragma once

#include "engine/data/FieldVisitor.h"
#include "game_framework/settings/PlatformDecoupledConfig.h"
#include "game_framework/themes/OCTheme.h"

#include <memory>
#include <vector>

namespace OrvikCore::Game {

// GameCoreSettings.themes: the level themes and how many levels each lasts.
struct ThemesSettings {
    bool useThemes = false;
    IntPlatformDecoupledConfig levelThemesStep{3};
    std::vector<std::shared_ptr<OCTheme>> themes;
    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game
