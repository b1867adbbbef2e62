#pragma once

#include "game_framework/saves/SaveProperty.h"

namespace OrvikCore::Game {

// The saved zero-based index of the story level to play.
class LevelNumSaveProperty : public SaveProperty<int> {
public:
    using SaveProperty::SaveProperty;
    std::string_view key() const override { return "Level"; }
    int defaultValue() override { return 0; }
};

}  // namespace OrvikCore::Game
