#pragma once

#include "game_framework/saves/SaveProperty.h"

namespace GameCore::GameScene {

// Whether a room's tutorial has been passed.
class CopsTutorialPassedSaveProperty : public OrvikCore::Game::SaveProperty<bool> {
public:
    using SaveProperty::SaveProperty;
    std::string_view key() const override { return "CopsTutorialPassed"; }
    bool defaultValue() override { return false; }
};

class DetectivesTutorialPassedSaveProperty : public OrvikCore::Game::SaveProperty<bool> {
public:
    using SaveProperty::SaveProperty;
    std::string_view key() const override { return "DetectivesTutorialPassed"; }
    bool defaultValue() override { return false; }
};

class DogsTutorialPassedSaveProperty : public OrvikCore::Game::SaveProperty<bool> {
public:
    using SaveProperty::SaveProperty;
    std::string_view key() const override { return "DogsTutorialPassed"; }
    bool defaultValue() override { return false; }
};

class ProdTutorialPassedSaveProperty : public OrvikCore::Game::SaveProperty<bool> {
public:
    using SaveProperty::SaveProperty;
    std::string_view key() const override { return "ProdTutorialPassed"; }
    bool defaultValue() override { return false; }
};

}  // namespace GameCore::GameScene
