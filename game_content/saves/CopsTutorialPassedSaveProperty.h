#pragma once

#include "game_framework/saves/SaveProperty.h"

namespace GameCore::GameScene {

// Whether the Cops tutorial has been passed.
class CopsTutorialPassedSaveProperty : public OrvikCore::Game::SaveProperty<bool> {
public:
    using SaveProperty::SaveProperty;
    std::string_view key() const override { return "CopsTutorialPassed"; }
    bool defaultValue() override { return false; }
};

}  // namespace GameCore::GameScene
