/*
 * Sets up the player's money from the game settings, so the model is ready once constructed.
 */
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"

#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/signals/OCStr.h"

namespace OrvikCore::Game {

PlayerSoftCurrencyCollectModel::PlayerSoftCurrencyCollectModel(std::shared_ptr<Eng::ISaveStore> store)
    : SoftCurrencyCollectModel(std::move(store)) {
    const SoftCurrencySettings& settings = GameCoreSettings::def().softCurrency;
    // With a non-empty key, Initialize throws std::logic_error if the store is null.
    Initialize(settings.startAmount.value(), OCStr::SoftCurrencyAmount, settings.splitEarnedAndCollected);
}

}  // namespace OrvikCore::Game
