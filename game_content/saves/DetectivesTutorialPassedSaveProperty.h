#pragma once

#include "game_framework/saves/SaveProperty.h"

namespace GameCore::GameScene {

// Whether the Detectives tutorial has been passed.
class DetectivesTutorialPassedSaveProperty : public OrvikCore::Game::SaveProperty<bool> {
public:
    using SaveProperty::SaveProperty;
    std::string_view key() const override { return "DetectivesTutorialPassed"; }
    bool defaultValue() override { return false; }
};

}  // namespace GameCore::GameScene
