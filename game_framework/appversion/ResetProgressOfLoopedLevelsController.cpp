/*
 * Lowers the saved level index after an update, provided that the last run was of a lower version,
 * the running version equals the one in the settings, and the target lies in range and below the
 * saved index. A failed check returns before the write, so the index stays as it was.
 */
#include "game_framework/appversion/ResetProgressOfLoopedLevelsController.h"

#include "engine/core/Debug.h"
#include "game_framework/appversion/AppVersion.h"

#include <string>

namespace OrvikCore::Game {

void ResetProgressOfLoopedLevelsController::Construct(LastRunAppVersionController* lastRunAppVersionController,
                                                      SavesBackupController*, LevelNumSaveProperty* levelNumSaveProperty) {
    if (!lastRunAppVersionController->isLastRunAppVersionLower()) {
        Eng::Debug::Log("No need to reset progress.");
        return;
    }
    // Equality is judged on the parsed parts, so a setting of "1.4" does not match a running
    // "1.4.0": the missing part counts as -1, not 0.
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
    // With no collection the count is 0, which leaves 0 as the only target in range.
    const int storyLevels = story ? static_cast<int>(story->levelsRef().size()) : 0;
    if (target < 0 || target > storyLevels) {
        Eng::Debug::LogError("Can't reset to level " + std::to_string(target) + ". It isn't levels' range.");
        return;
    }
    if (target >= levelNumSaveProperty->value()) {
        Eng::Debug::Log("Didn't reset levels, curr level is lower.");
        return;
    }
    levelNumSaveProperty->value(target);
    Eng::Debug::Log("Resetting is done.");
}

}  // namespace OrvikCore::Game
