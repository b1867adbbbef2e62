/*
 * Acts on an application update at start: one controller compares the stored version with the
 * running one and stores the latter, the next makes a backup, and the last may lower the saved
 * level. The two later ones read the first one's flag, so its Construct has to run before theirs.
 */
#include "game_framework/appversion/AppVersionControllers.h"

#include "engine/core/Debug.h"
#include "game_framework/appversion/AppVersion.h"

#include <string>

namespace OrvikCore::Game {

void LastRunAppVersionController::Construct(LastRunAppVersionSaveProperty* lastRunAppVersionSaveProperty) {
    const int result = AppVersion::Compare(lastRunAppVersionSaveProperty->value(), AppVersion::version());
    // Has to be worked out before the write below, after which the stored and the running version
    // are equal.
    _isLastRunAppVersionLower = result == AppVersion::LOWER;
    lastRunAppVersionSaveProperty->value(AppVersion::version());
}

void SavesBackupController::Construct(LastRunAppVersionController* lastRunAppVersionController,
                                      Eng::ISaveStore* saveStore) {
    if (!lastRunAppVersionController->isLastRunAppVersionLower()) return;
    Eng::Debug::Log("Last run version is lower. Creating backup...");
    saveStore->Backup();
}

void ResetProgressOfLoopedLevelsController::Construct(LastRunAppVersionController* lastRunAppVersionController,
                                                      SavesBackupController*, LevelNumSaveProperty* levelNumSaveProperty) {
    if (!lastRunAppVersionController->isLastRunAppVersionLower()) {
        Eng::Debug::Log("No need to reset progress.");
        return;
    }
    if (AppVersion::Compare(AppVersion::version(), _levels.resetProgressForAppVersion.value()) != AppVersion::EQUAL) {
        Eng::Debug::LogError(
            "Reset progress for app version in GameCoreSettings is not the same. Set correct version or disable the "
            "feature");
        return;
    }
    Eng::Debug::Log("Resetting progress for looped levels...");
    // The setting counts levels from 1; the saved index from 0.
    const int target = _levels.resetProgressToLevel.value() - 1;
    const auto& story = _levels.storyLevelsCollection;
    const int storyLevels = story ? static_cast<int>(story->levelsRef().size()) : 0;
    // With 40 story levels the settings 1 to 41 pass, as targets 0 to 40; the top one is the index
    // just after the last story level. Without a collection only target 0 passes.
    if (target < 0 || target > storyLevels) {
        Eng::Debug::LogError("Can't reset to level " + std::to_string(target) + ". It isn't levels' range.");
        return;
    }
    // The saved index can only go down: target 30 replaces 45 but leaves 12 or 30 alone.
    if (target >= levelNumSaveProperty->value()) {
        Eng::Debug::Log("Didn't reset levels, curr level is lower.");
        return;
    }
    levelNumSaveProperty->value(target);
    Eng::Debug::Log("Resetting is done.");
}

}  // namespace OrvikCore::Game
