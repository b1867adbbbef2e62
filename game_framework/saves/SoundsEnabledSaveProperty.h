#pragma once

#include "game_framework/saves/SaveProperty.h"

namespace OrvikCore::Game {

// Whether the player has the sounds on.
class SoundsEnabledSaveProperty : public SaveProperty<bool> {
public:
    using SaveProperty::SaveProperty;
    std::string_view key() const override { return "Sounds"; }
    bool defaultValue() override { return true; }
};

}  // namespace OrvikCore::Game
