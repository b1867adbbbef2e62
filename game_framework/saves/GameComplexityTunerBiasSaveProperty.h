#pragma once

#include "game_framework/saves/SaveProperty.h"

namespace OrvikCore::Game {

// The difficulty tuner's bias, between 0 and 1.
class GameComplexityTunerBiasSaveProperty : public SaveProperty<float> {
public:
    using SaveProperty::SaveProperty;
    std::string_view key() const override { return "GameComplexityTunerBias"; }
    float defaultValue() override { return 1.0f; }
};

}  // namespace OrvikCore::Game
