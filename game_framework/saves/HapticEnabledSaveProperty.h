#pragma once

#include "game_framework/saves/SaveProperty.h"

namespace OrvikCore::Game {

// Whether the player has haptic feedback on.
class HapticEnabledSaveProperty : public SaveProperty<bool> {
public:
    using SaveProperty::SaveProperty;
    std::string_view key() const override { return "Haptic"; }
    bool defaultValue() override { return true; }
};

}  // namespace OrvikCore::Game
