/*
 * Reads the default payment curve from the settings on each call and evaluates it to a whole
 * number, keeping no state of its own.
 */
#include "idle_arcade/controllers/scene/DefaultPaymentProvider.h"

#include "game_framework/upgrades/UpgradePropertyDataConfig.h"
#include "idle_arcade/settings/IdleArcadeSettings.h"

namespace OrvikSDK::Modules::IdleArcade {

int DefaultPaymentProvider::GetPayment(int modificator) {
    const auto& config = IdleArcadeSettings::def().defaultPaymentConfig;
    return config ? config->valueConfig.CalculateToInt(modificator) : 0;
}

}  // namespace OrvikSDK::Modules::IdleArcade
