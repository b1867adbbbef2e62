#pragma once

#include "game_framework/saves/SaveProperty.h"

namespace GameCore::GameScene {

// Whether the Dogs tutorial has been passed.
class DogsTutorialPassedSaveProperty : public OrvikCore::Game::SaveProperty<bool> {
public:
    using SaveProperty::SaveProperty;
    std::string_view key() const override { return "DogsTutorialPassed"; }
    bool defaultValue() override { return false; }
};

}  // namespace GameCore::GameScene
