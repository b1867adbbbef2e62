/*
 * Names the ad settings for the visitor, one key per member. The placement names are a nested
 * group with a field list of their own, which the outer list reaches through its last entry.
 */
#include "game_framework/settings/AdsSettings.h"

namespace OrvikCore::Game {

void AdsSettings::Fields(Eng::FieldVisitor& v) {
    v.Field("enableBanner", enableBanner);
    v.Field("enableInterstitial", enableInterstitial);
    v.Field("enableRewardedVideo", enableRewardedVideo);
    v.Field("enableInPlay", enableInPlay);
    v.Field("startViaRemoteConfig", startViaRemoteConfig);
    v.Field("staticRVMultiplier", staticRVMultiplier);
    v.Field("addSoftCurrencyRV", addSoftCurrencyRV);
    v.Field("delayForNoThanksButtonAppear", delayForNoThanksButtonAppear);
    v.Field("bannerStartsFromLevel", bannerStartsFromLevel);
    v.Field("interstitialStartsFromLevel", interstitialStartsFromLevel);
    v.Field("rewardedVideoStartsFromLevel", rewardedVideoStartsFromLevel);
    v.Field("interstitialLevelEndAppearance", interstitialLevelEndAppearance);
    // The string is the key the asset is matched by. If it changes here but not in the asset, the
    // asset's value is left out and the default of 25 stays in force.
    v.Field("interstitialInterval", interstitialInterval);
    v.Field("noTouchInterstitialTimeout", noTouchInterstitialTimeout);
    v.Field("midLevelInterstitialTimeout", midLevelInterstitialTimeout);
    v.Field("midLevelRunWithOverlayScreen", midLevelRunWithOverlayScreen);
    v.Field("placementNames", placementNames);
}

// A new placement needs a member in the struct and a line here, or the asset cannot set its name
// and the string stays empty.
void AdsSettings::PlacementNames::Fields(Eng::FieldVisitor& v) {
    v.Field("interstitialLevelWin", interstitialLevelWin);
    v.Field("interstitialLevelFail", interstitialLevelFail);
    v.Field("interstitialNoTouch", interstitialNoTouch);
    v.Field("interstitialMidLevel", interstitialMidLevel);
    v.Field("rvLevelWin", rvLevelWin);
    v.Field("rvLevelFail", rvLevelFail);
    v.Field("rvRevive", rvRevive);
    v.Field("rvUpgrades", rvUpgrades);
    v.Field("rvBooster", rvBooster);
}

}  // namespace OrvikCore::Game
