#pragma once

#include <string>

#include "engine/reactive/Event.h"
#include "engine/services/DravokitTypes.h"

namespace Eng {

// The kit's events. Texts are the placement name where the event concerns a show, else empty;
// errors carry one of the Dravokit::k...Error texts.
struct DravokitBannerEvents {
    Event<const std::string&> onLoaded;
    Event<const std::string&> onLoadFailed;  // error
    Event<const std::string&> onClicked;
    // A click would open a page over the game; the simulation leaves the application instead,
    // so it raises left-application after the click and never presented or dismissed.
    Event<> onScreenPresented;
    Event<> onScreenDismissed;
    Event<> onLeftApplication;
};

struct DravokitInterstitialEvents {
    Event<> onReady;
    Event<const std::string&> onLoadFailed;     // error
    Event<const std::string&> onShowSucceeded;  // placement
    Event<const std::string&> onShowFailed;     // error
    Event<const std::string&> onClicked;        // placement
    Event<> onClosed;
};

struct DravokitRewardedVideoEvents {
    Event<> onClicked;
    Event<const std::string&> onClosed;  // placement
    Event<bool, const std::string&> onAvailabilityChanged;
    Event<const std::string&> onStarted;  // placement
    Event<> onEnded;
    Event<const DravokitReward&> onRewarded;  // before onClosed
    Event<const std::string&> onShowFailed;   // error
};

struct DravokitEvents {
    Event<> onInitialized;
    DravokitBannerEvents banner;
    DravokitInterstitialEvents interstitial;
    DravokitRewardedVideoEvents rewardedVideo;
    // For a front end that draws the simulated ads: a full-screen ad is on screen now (raised
    // with the show-succeeded or started event), and it has gone (raised before the closed event).
    Event<const DravokitShowingAd&> onAdShowing;
    Event<const DravokitShowingAd&> onAdEnded;
};

}  // namespace Eng
