#pragma once

#include <string>
#include <vector>

#include "engine/di/Inject.h"
#include "game_framework/ads/IAdsRVRunner.h"
#include "game_framework/boosters/BoosterDataConfig.h"
#include "game_framework/boosters/IBoosterRunner.h"
#include "game_framework/controllers/CoreController.h"
#include "game_framework/saves/BoostersSaveData.h"

namespace OrvikCore::Game {

class UIWindowFactory;

// Keeps the saved amount of each booster: a rewarded video in the earn dialog grants a booster's
// earnAmount, a run spends one and has the booster's runner apply it. Announces both on the hub
// (BoosterSignals) with the booster's id.
class BoostersController : public InSceneController {
public:
    std::vector<IBoosterRunner*> boosterRunners;
    UIWindowFactory* windowFactory = nullptr;
    BoostersSaveData* saveData = nullptr;
    Eng::Di::Optional<IAdsRVRunner> rvRunner;

    void Construct() override;
    // Opens the earn dialog of the booster.
    void Earn(const std::string& boosterId);
    void Run(const std::string& boosterId);
    // None, with an error, when nothing is bound or configured for the id.
    IBoosterRunner* GetRunner(const std::string& boosterId) const;
    const BoosterDataConfig* GetDataConfig(const std::string& boosterId) const;
    int GetAmount(const std::string& boosterId) const;

protected:
    void Inject(Eng::Di::Injector& in) override;
};

}  // namespace OrvikCore::Game
