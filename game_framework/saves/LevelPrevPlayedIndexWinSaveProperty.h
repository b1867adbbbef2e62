#pragma once

#include "game_framework/saves/SaveProperty.h"

namespace OrvikCore::Game {

// Whether the level played before was won.
class LevelPrevPlayedIndexWinSaveProperty : public SaveProperty<bool> {
public:
    using SaveProperty::SaveProperty;
    std::string_view key() const override { return "LevelPrevPlayedWin"; }
    bool defaultValue() override { return true; }
};

}  // namespace OrvikCore::Game
