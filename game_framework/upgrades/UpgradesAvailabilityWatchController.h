#pragma once

#include <memory>
#include <vector>

#include "game_framework/controllers/ControllerInternal.h"
#include "game_framework/upgrades/UpgradesController.h"
#include "game_framework/upgrades/UpgradesGroupDataConfig.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"

namespace OrvikCore::Game {

class PlayerSoftCurrencyCollectModel;

// Tells the scene, at every change of the player's money, whether some upgrade can be bought now
// (UpgradeIsAvailable / UpgradeIsNotAvailable on the scene hub), so an upgrades desk can call the
// player. Rises are checked at once; drains at most every 0.1 s of game time.
class UpgradesAvailabilityWatchController : public ControllerInternal<> {
public:
    static constexpr float kDrainCheckInterval = 0.1f;

    ~UpgradesAvailabilityWatchController() override;

    UpgradesController* upgradesController = nullptr;
    PlayerSoftCurrencyCollectModel* playerSoftCurrency = nullptr;

    // Over the models made so far.
    bool IsAnyItemCanBeUpdated();
    // Over the configs in order, making their models as needed.
    bool IsAnyItemCanBeUpdated(const UpgradesGroupDataConfig& group);
    bool IsAnyItemCanBeUpdated(const std::vector<std::shared_ptr<UpgradePropertyDataConfig>>& configs);
    // Earned money (not the total) covers the price, below the maximum level and not locked.
    bool IsAvailable(UpgradePropertyModel& model);

    void Construct() override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    void OnMoneyChange();

    float _lastTimeCheck = 0;
    double _earned = 0;
    OrvikSignals::CallbackHandle _onMoney;
};

}  // namespace OrvikCore::Game
