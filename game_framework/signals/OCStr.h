/*
 * Gives the framework's ids one spelling each, so that code names a constant and a typing mistake
 * fails to compile. The values are plain C strings: == between two of them compares addresses, so
 * compare the text, for example through std::string.
 */
#pragma once

namespace OrvikCore::Game {

// The framework's string ids: scene, hub, window, state, key and object names. Each value equals
// its constant's name. The game's id catalogue derives from this class.
class OCStr {
public:
    static constexpr const char* GameScene = "GameScene";
    static constexpr const char* Project = "Project";
    static constexpr const char* Scene = "Scene";
    static constexpr const char* Main = "Main";
    static constexpr const char* Level = "Level";
    static constexpr const char* BonusLevel = "BonusLevel";
    static constexpr const char* FakeAds = "FakeAds";
    static constexpr const char* NoInternet = "NoInternet";
    static constexpr const char* LevelPrevPlayed = "LevelPrevPlayed";
    static constexpr const char* LevelPrevPlayedWin = "LevelPrevPlayedWin";
    static constexpr const char* SoftCurrencyAmount = "SoftCurrencyAmount";
    static constexpr const char* VFX = "VFX";
    static constexpr const char* Gem = "Gem";
    static constexpr const char* Gems = "Gems";
    // A literal of its own, not joined from Gem and VFX, so a change to either of those does not
    // reach it.
    static constexpr const char* GemVFX = "GemVFX";
    static constexpr const char* SoftCurrency3D = "SoftCurrency3D";
    static constexpr const char* CurrSceneName = "CurrSceneName";
    static constexpr const char* EngineEventProvider = "EngineEventProvider";
    static constexpr const char* BoosterEarn = "BoosterEarn";
    static constexpr const char* Revive = "Revive";
    static constexpr const char* Start = "Start";
    static constexpr const char* Play = "Play";
    static constexpr const char* End = "End";
    static constexpr const char* Fail = "Fail";
    static constexpr const char* Win = "Win";
    // A different id from Win, as LevelFail is from Fail; the texts do not match each other.
    static constexpr const char* LevelWin = "LevelWin";
    static constexpr const char* LevelBonusWin = "LevelBonusWin";
    static constexpr const char* LevelFail = "LevelFail";
    static constexpr const char* Gameplay = "Gameplay";
    // Shares its name with the UserSettings struct of this namespace: inside a class derived from
    // this one, the bare name finds the string, not the type.
    static constexpr const char* UserSettings = "UserSettings";
};

}  // namespace OrvikCore::Game
