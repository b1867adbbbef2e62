/*
 * Watches the player's money and reports on the hub whether an upgrade can be bought. Construct
 * remembers the starting amount and subscribes; OnMoneyChange then compares amounts, decides
 * whether a check is due and runs it over the controller's models. Injection must come before
 * Construct, which reads the money model at once.
 */
#include "game_framework/upgrades/UpgradesAvailabilityWatchController.h"

#include "engine/time/Time.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"

namespace OrvikCore::Game {

UpgradesAvailabilityWatchController::~UpgradesAvailabilityWatchController() {
    // The callback captures this, so it must not outlive the controller.
    if (_onMoney) _onMoney->Off();
}

void UpgradesAvailabilityWatchController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(upgradesController)(playerSoftCurrency);
}

void UpgradesAvailabilityWatchController::Construct() {
    _earned = playerSoftCurrency->earned();
    _onMoney = playerSoftCurrency->onChange.On([this](std::uint32_t) { OnMoneyChange(); });
}

bool UpgradesAvailabilityWatchController::IsAvailable(UpgradePropertyModel& model) {
    return playerSoftCurrency->earned() >= model.price() && !model.isMaxLevel() && !model.locked();
}

bool UpgradesAvailabilityWatchController::IsAnyItemCanBeUpdated() {
    for (const auto& model : upgradesController->models())
        if (IsAvailable(*model)) return true;
    return false;
}

bool UpgradesAvailabilityWatchController::IsAnyItemCanBeUpdated(const UpgradesGroupDataConfig& group) {
    return IsAnyItemCanBeUpdated(group.propertyConfigs);
}

bool UpgradesAvailabilityWatchController::IsAnyItemCanBeUpdated(
    const std::vector<std::shared_ptr<UpgradePropertyDataConfig>>& configs) {
    for (const auto& config : configs) {
        UpgradePropertyModel* model = upgradesController->GetModel(config);
        if (model && IsAvailable(*model)) return true;
    }
    return false;
}

void UpgradesAvailabilityWatchController::OnMoneyChange() {
    using Signals = OCSgnl::UpgradesSignals;
    const double earned = playerSoftCurrency->earned();
    // No money is answered without looking at the models and without waiting for the interval.
    if (earned == 0) {
        hub->Get<Signals::UpgradeIsNotAvailable>()->Dispatch();
        return;
    }
    const double previous = _earned;
    // Stored even when the check below is skipped, so the next change is compared with this
    // amount.
    _earned = earned;
    const float now = Eng::Time::time();
    // A fall from 100 to 90 coming 0.05 s after the last check is skipped; at 0.2 s it is checked.
    if (now - _lastTimeCheck < kDrainCheckInterval && earned < previous) return;
    _lastTimeCheck = now;
    if (IsAnyItemCanBeUpdated()) hub->Get<Signals::UpgradeIsAvailable>()->Dispatch();
    else hub->Get<Signals::UpgradeIsNotAvailable>()->Dispatch();
}

}  // namespace OrvikCore::Game
