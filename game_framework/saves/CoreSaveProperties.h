#pragma once

#include "game_framework/saves/SaveProperty.h"

#include <string>

namespace OrvikCore::Game {

// The saved zero-based index of the story level to play.
class LevelNumSaveProperty : public SaveProperty<int> {
public:
    using SaveProperty::SaveProperty;
    std::string_view key() const override { return "Level"; }
    int defaultValue() override { return 0; }
};

class LevelPrevPlayedIndexSaveProperty : public SaveProperty<int> {
public:
    using SaveProperty::SaveProperty;
    std::string_view key() const override { return "LevelPrevPlayed"; }
    int defaultValue() override { return -1; }
};

class LevelPrevPlayedIndexWinSaveProperty : public SaveProperty<bool> {
public:
    using SaveProperty::SaveProperty;
    std::string_view key() const override { return "LevelPrevPlayedWin"; }
    bool defaultValue() override { return true; }
};

class MusicEnabledSaveProperty : public SaveProperty<bool> {
public:
    using SaveProperty::SaveProperty;
    std::string_view key() const override { return "Music"; }
    bool defaultValue() override { return true; }
};

class SoundsEnabledSaveProperty : public SaveProperty<bool> {
public:
    using SaveProperty::SaveProperty;
    std::string_view key() const override { return "Sounds"; }
    bool defaultValue() override { return true; }
};

class HapticEnabledSaveProperty : public SaveProperty<bool> {
public:
    using SaveProperty::SaveProperty;
    std::string_view key() const override { return "Haptic"; }
    bool defaultValue() override { return true; }
};

// The version that ran last; a first start reads the running version.
class LastRunAppVersionSaveProperty : public SaveProperty<std::string> {
public:
    using SaveProperty::SaveProperty;
    std::string_view key() const override { return "LastRunAppVersion"; }
    std::string defaultValue() override;
};

class GameComplexityTunerBiasSaveProperty : public SaveProperty<float> {
public:
    using SaveProperty::SaveProperty;
    std::string_view key() const override { return "GameComplexityTunerBias"; }
    float defaultValue() override { return 1.0f; }
};

// Bound with the project context but never read or assigned: the player's money is a double
// under the same key. It starts with saving off so that it can never write an int there.
class SoftCurrencyAmountSaveProperty : public SaveProperty<int> {
public:
    explicit SoftCurrencyAmountSaveProperty(std::shared_ptr<Eng::ISaveStore> store) : SaveProperty(std::move(store)) {
        allowToSave = false;
    }
    std::string_view key() const override { return "SoftCurrencyAmount"; }
    int defaultValue() override;
};

}  // namespace OrvikCore::Game
