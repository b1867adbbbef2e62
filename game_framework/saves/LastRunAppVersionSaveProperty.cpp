/*
 * Supplies the running app's version as the default, read again at each call.
 */
#include "game_framework/saves/LastRunAppVersionSaveProperty.h"

#include "game_framework/appversion/AppVersion.h"

namespace OrvikCore::Game {

std::string LastRunAppVersionSaveProperty::defaultValue() { return AppVersion::version(); }

}  // namespace OrvikCore::Game
