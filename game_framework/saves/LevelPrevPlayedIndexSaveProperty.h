#pragma once

#include "game_framework/saves/SaveProperty.h"

namespace OrvikCore::Game {

// The index of the level played before, -1 before any.
class LevelPrevPlayedIndexSaveProperty : public SaveProperty<int> {
public:
    using SaveProperty::SaveProperty;
    std::string_view key() const override { return "LevelPrevPlayed"; }
    int defaultValue() override { return -1; }
};

}  // namespace OrvikCore::Game
