/*
 * Judges whether this start follows an update; the flag is set before the property is overwritten,
 * because afterwards both versions would be equal.
 */
#include "game_framework/appversion/LastRunAppVersionController.h"

#include "game_framework/appversion/AppVersion.h"

namespace OrvikCore::Game {

void LastRunAppVersionController::Construct(LastRunAppVersionSaveProperty* lastRunAppVersionSaveProperty) {
    const int result = AppVersion::Compare(lastRunAppVersionSaveProperty->value(), AppVersion::version());
    _isLastRunAppVersionLower = result == AppVersion::LOWER;
    lastRunAppVersionSaveProperty->value(AppVersion::version());
}

}  // namespace OrvikCore::Game
