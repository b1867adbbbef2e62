#pragma once

#include "game_framework/saves/SaveProperty.h"

namespace GameCore::GameScene {

// Whether the Prod tutorial has been passed.
class ProdTutorialPassedSaveProperty : public OrvikCore::Game::SaveProperty<bool> {
public:
    using SaveProperty::SaveProperty;
    std::string_view key() const override { return "ProdTutorialPassed"; }
    bool defaultValue() override { return false; }
};

}  // namespace GameCore::GameScene
