#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace Eng {

// The error texts of the kit's failure events.
struct DravokitError {
    static constexpr const char* kNoFill = "No fill";
    static constexpr const char* kNotInitialized = "The kit is not initialised";
    static constexpr const char* kNotReady = "No ad is ready to show";
    static constexpr const char* kAnotherAdShowing = "Another ad is showing";
    static constexpr const char* kShowFailed = "The ad failed to show";
};

enum class DravokitBannerSize { Banner, Large, Rectangle, Smart };
enum class DravokitBannerPosition { Top, Bottom };
enum class DravokitAdFormat { Interstitial, RewardedVideo };

// The reward a rewarded video grants.
struct DravokitReward {
    std::string name;
    int amount = 0;
    bool operator==(const DravokitReward&) const = default;
};

// The banner as the kit holds it. It is on screen while it is loaded and shown.
struct DravokitBanner {
    bool loading = false;
    bool loaded = false;
    bool shown = false;
    DravokitBannerSize size = DravokitBannerSize::Smart;
    DravokitBannerPosition position = DravokitBannerPosition::Bottom;
    Color background;

    bool onScreen() const { return loaded && shown; }
    // Its rectangle in screen pixels, origin at the bottom left: a smart banner spans the width
    // and is 50 pixels high (90 on screens taller than 720); the fixed sizes are centred.
    Rect ScreenRect(float screenWidth, float screenHeight) const;
};

// The full-screen ad being shown: what a front end needs to draw its screen.
struct DravokitShowingAd {
    DravokitAdFormat format = DravokitAdFormat::Interstitial;
    std::string placement;
    double seconds = 0.0;  // how long it plays
    bool rewards = false;  // a rewarded video that grants its reward when it plays to the end
    DravokitReward reward;
    bool ended = false;  // it has played to its end
    bool held = false;   // it stays open after its end until CloseAd
};

}  // namespace Eng
