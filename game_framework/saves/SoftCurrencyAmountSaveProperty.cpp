/*
 * Supplies the default amount, read from the soft currency group of the core settings at each
 * call.
 */
#include "game_framework/saves/SoftCurrencyAmountSaveProperty.h"

#include "game_framework/settings/GameCoreSettings.h"

namespace OrvikCore::Game {

int SoftCurrencyAmountSaveProperty::defaultValue() { return GameCoreSettings::def().softCurrency.startAmount.value(); }

}  // namespace OrvikCore::Game
