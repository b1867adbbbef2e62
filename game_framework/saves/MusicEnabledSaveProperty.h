#pragma once

#include "game_framework/saves/SaveProperty.h"

namespace OrvikCore::Game {

// Whether the player has the music on.
class MusicEnabledSaveProperty : public SaveProperty<bool> {
public:
    using SaveProperty::SaveProperty;
    std::string_view key() const override { return "Music"; }
    bool defaultValue() override { return true; }
};

}  // namespace OrvikCore::Game
