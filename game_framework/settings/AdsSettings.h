/*
 * Holds the ad tunables, mostly as platform-decoupled values that are read through value(), as
 * enabled() does. The placement names are plain strings and so are the same for every platform.
 */
#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/text/EnumNames.h"
#include "game_framework/settings/PlatformDecoupledConfig.h"

#include <string>

namespace OrvikCore::Game {

// GameCoreSettings.ads: which ads run, from which level on, how often, and under which placement names.
struct AdsSettings {
    // The numbers are explicit, so reordering the names does not change the values. ENG_ENUM_NAMES
    // below repeats the names, so a new one has to be added in both places.
    enum class InterstitialLevelEndAppearance { AtLevelSwitch = 0, BeforeEndScreen = 1 };
    struct PlacementNames {
        std::string interstitialLevelWin;
        std::string interstitialLevelFail;
        std::string interstitialNoTouch;
        std::string interstitialMidLevel;
        std::string rvLevelWin;
        std::string rvLevelFail;
        std::string rvRevive;
        std::string rvUpgrades;
        std::string rvBooster;
        void Fields(Eng::FieldVisitor& v);
    };
    BoolPlatformDecoupledConfig enableBanner;
    BoolPlatformDecoupledConfig enableInterstitial;
    BoolPlatformDecoupledConfig enableRewardedVideo;
    BoolPlatformDecoupledConfig enableInPlay;
    BoolPlatformDecoupledConfig startViaRemoteConfig;
    IntPlatformDecoupledConfig staticRVMultiplier;
    // The braces give the default used when the asset leaves the field out, here 500. Members
    // without braces take the default of their config type.
    IntPlatformDecoupledConfig addSoftCurrencyRV{500};
    FloatPlatformDecoupledConfig delayForNoThanksButtonAppear{3.0f};
    IntPlatformDecoupledConfig bannerStartsFromLevel;
    IntPlatformDecoupledConfig interstitialStartsFromLevel;
    IntPlatformDecoupledConfig rewardedVideoStartsFromLevel;
    PlatformDecoupledConfig<InterstitialLevelEndAppearance> interstitialLevelEndAppearance;
    IntPlatformDecoupledConfig interstitialInterval{25};
    IntPlatformDecoupledConfig noTouchInterstitialTimeout;
    IntPlatformDecoupledConfig midLevelInterstitialTimeout;
    BoolPlatformDecoupledConfig midLevelRunWithOverlayScreen;
    PlacementNames placementNames;

    // Whether any kind of ad is on; the ads services are bound only then.
    bool enabled() const {
        // One switch is enough: with only the banner on the result is true, with all four off it
        // is false. startViaRemoteConfig has no part in it.
        return enableBanner.value() || enableInterstitial.value() || enableRewardedVideo.value() ||
               enableInPlay.value();
    }
    void Fields(Eng::FieldVisitor& v);
};

ENG_ENUM_NAMES(AdsSettings::InterstitialLevelEndAppearance, AtLevelSwitch, BeforeEndScreen)

}  // namespace OrvikCore::Game
