#pragma once

#include <string>

namespace OrvikCore::Game {

// Called once, when the ads start: adapters subscribe to the ad service there.
class IAdsStarter {
public:
    virtual ~IAdsStarter() = default;
    virtual void Start() = 0;
};

// A rewarded-video offer was presented to the player.
class IRvAnalytics {
public:
    virtual ~IRvAnalytics() = default;
    virtual void RvSuggested(const std::string& placementName) = 0;
};

class ITutorialAnalytics {
public:
    virtual ~ITutorialAnalytics() = default;
    virtual void TutorialStepStarted(const std::string& tutorialStep) = 0;
    virtual void TutorialStepCompleted(const std::string& tutorialStep) = 0;
};

// Nothing implements it in this program: tracking counts as allowed.
class IUserDataTrackingProvider {
public:
    virtual ~IUserDataTrackingProvider() = default;
    virtual bool IsAnalyticsTrackingEnabled() = 0;
    virtual bool IsAdvertisingTrackingEnabled() = 0;
};

}  // namespace OrvikCore::Game
