#pragma once

#include <string>

#include "engine/di/Interfaces.h"
#include "engine/di/Kernel.h"
#include "game_framework/ads/AdsHooks.h"
#include "game_framework/controllers/ControllerInternal.h"

namespace OrvikCore::Game {

class Level;

// Tells the mediation kit's analytics where the player is: the level's stage when it becomes
// ready and at every stage reached, tutorial steps and rewarded-video offers.
class DKSceneMediator : public ControllerInternal<>,
                        public Eng::Di::IInitializable,
                        public ITutorialAnalytics,
                        public IRvAnalytics {
public:
    using Interfaces = Eng::Di::Interfaces<ITutorialAnalytics, IRvAnalytics>;

    void Initialize() override;
    void TutorialStepStarted(const std::string& tutorialStep) override;
    void TutorialStepCompleted(const std::string& tutorialStep) override;
    void RvSuggested(const std::string& placementName) override;

private:
    static void LevelStarted(Level* level);
};

}  // namespace OrvikCore::Game
