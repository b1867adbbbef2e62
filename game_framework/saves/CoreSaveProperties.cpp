/*
 * Supplies defaults that come from the running program instead of constants. Load asks for them
 * even when the key is stored, since the default is an argument.
 */
#include "game_framework/saves/CoreSaveProperties.h"

#include "game_framework/appversion/AppVersion.h"
#include "game_framework/settings/GameCoreSettings.h"

namespace OrvikCore::Game {

std::string LastRunAppVersionSaveProperty::defaultValue() { return AppVersion::version(); }

int SoftCurrencyAmountSaveProperty::defaultValue() {
    return GameCoreSettings::def().softCurrency.startAmount.value();
}

}  // namespace OrvikCore::Game
