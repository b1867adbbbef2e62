#include "game_framework/settings/GameCoreSettings.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(GameCoreSettings);

void GameCoreSettings::Fields(Eng::FieldVisitor& v) {
    v.Field("core", core);
    v.Field("eventCatcher", eventCatcher);
    v.Field("uiWindows", uiWindows);
    v.Field("overlayScreens", overlayScreens);
    v.Field("transitionOverlay", transitionOverlay);
    v.Field("softCurrency", softCurrency);
    v.Field("controls", controls);
    v.Field("levels", levels);
    v.Field("ads", ads);
    v.Field("internetConnectionCheck", internetConnectionCheck);
    v.Field("pushNotifications", pushNotifications);
    v.Field("appReview", appReview);
    v.Field("themes", themes);
    v.Field("userSettings", userSettings);
    v.Field("popUps", popUps);
    v.Field("remoteConfigs", remoteConfigs);
    v.Field("gameComplexityTuner", gameComplexityTuner);
    v.Field("revive", revive);
    v.Field("bonusLevels", bonusLevels);
    v.Field("boosters", boosters);
    v.Field("upgrades", upgrades);
}

void GameCoreSettings::Core::Fields(Eng::FieldVisitor& v) {
    v.Field("initializeOnLoadPreProjectContext", initializeOnLoadPreProjectContext);
}

void GameCoreSettings::EventCatcher::Fields(Eng::FieldVisitor& v) {
    v.Field("enableCast", enableCast);
    v.Field("type", type);
    v.Field("radius", radius);
    v.Field("enableSwipe", enableSwipe);
}

void GameCoreSettings::UIWindowRef::Fields(Eng::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("blueprintRef", blueprintRef);
}

void GameCoreSettings::UIWindows::Fields(Eng::FieldVisitor& v) {
    v.Field("winWindowShowDelay", winWindowShowDelay);
    v.Field("failWindowShowDelay", failWindowShowDelay);
    v.Field("blueprintRefs", blueprintRefs);
}

void GameCoreSettings::OverlayScreens::Fields(Eng::FieldVisitor& v) {
    v.Field("appearWhenLoadingWindowAsset", appearWhenLoadingWindowAsset);
    v.Field("loadingWindowAssetOverlayScreenBlueprint", loadingWindowAssetOverlayScreenBlueprint);
    v.Field("interstitialOverlayScreen", interstitialOverlayScreen);
    v.Field("interstitialOverlayScreenRestoreDuration", interstitialOverlayScreenRestoreDuration);
}

void GameCoreSettings::TransitionOverlaySettings::Fields(Eng::FieldVisitor& v) {
    v.Field("manager", manager);
    v.Field("overlayBlueprint", overlayBlueprint);
}

void GameCoreSettings::SoftCurrency::Fields(Eng::FieldVisitor& v) {
    v.Field("enableSoftCurrency", enableSoftCurrency);
    v.Field("startAmount", startAmount);
    v.Field("splitEarnedAndCollected", splitEarnedAndCollected);
    v.Field("blueprint3D", blueprint3D);
    v.Field("variantsMaxCapacity", variantsMaxCapacity);
    v.Field("enableMagnet", enableMagnet);
    v.Field("scatter", scatter);
}

void GameCoreSettings::SoftCurrency::Scatter::Fields(Eng::FieldVisitor& v) {
    v.Field("enable", enable);
    v.Field("maxCount", maxCount);
    v.Field("radius", radius);
    v.Field("force", force);
    v.Field("forceAbsY", forceAbsY);
    v.Field("torque", torque);
    v.Field("vfx", vfx);
}

void GameCoreSettings::Controls::Fields(Eng::FieldVisitor& v) {
    v.Field("interactToPlay", interactToPlay);
    v.Field("enableJoystick", enableJoystick);
    v.Field("enableSlideControl", enableSlideControl);
}

void GameCoreSettings::Levels::Fields(Eng::FieldVisitor& v) {
    v.Field("storyLevelsCollection", storyLevelsCollection);
    v.Field("levelsLoop", levelsLoop);
    v.Field("enableSkip", enableSkip);
    v.Field("enableLevelProgress", enableLevelProgress);
    v.Field("enableSeasons", enableSeasons);
    v.Field("useTotalLevelNumWithSeasons", useTotalLevelNumWithSeasons);
    v.Field("resetProgressOfLoopedLevels", resetProgressOfLoopedLevels);
    v.Field("resetProgressForAppVersion", resetProgressForAppVersion);
    v.Field("resetProgressToLevel", resetProgressToLevel);
}

void GameCoreSettings::Ads::Fields(Eng::FieldVisitor& v) {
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
    v.Field("interstitialInterval", interstitialInterval);
    v.Field("noTouchInterstitialTimeout", noTouchInterstitialTimeout);
    v.Field("midLevelInterstitialTimeout", midLevelInterstitialTimeout);
    v.Field("midLevelRunWithOverlayScreen", midLevelRunWithOverlayScreen);
    v.Field("placementNames", placementNames);
}

void GameCoreSettings::Ads::PlacementNames::Fields(Eng::FieldVisitor& v) {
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

void GameCoreSettings::InternetConnectionCheck::Fields(Eng::FieldVisitor& v) {
    v.Field("enable", enable);
    v.Field("blockGameWhenNoConnection", blockGameWhenNoConnection);
    v.Field("interval", interval);
}

void GameCoreSettings::PushNotifications::Fields(Eng::FieldVisitor& v) {
    v.Field("android", android);
    v.Field("enableBrelo", enableBrelo);
    v.Field("breloModel", breloModel);
}

void GameCoreSettings::PushNotifications::Android::Fields(Eng::FieldVisitor& v) {
    v.Field("channelId", channelId);
    v.Field("channelName", channelName);
    v.Field("channelDescription", channelDescription);
}

void GameCoreSettings::AppReview::Fields(Eng::FieldVisitor& v) {
    v.Field("promptAppReviewAfterLevelEnds", promptAppReviewAfterLevelEnds);
}

void GameCoreSettings::Themes::Fields(Eng::FieldVisitor& v) {
    v.Field("useThemes", useThemes);
    v.Field("levelThemesStep", levelThemesStep);
    v.Field("themes", themes);
}

void GameCoreSettings::UserSettings::Fields(Eng::FieldVisitor& v) {
    v.Field("availableMusic", availableMusic);
    v.Field("availableSounds", availableSounds);
    v.Field("availableHaptic", availableHaptic);
    v.Field("availableGameInfo", availableGameInfo);
}

void GameCoreSettings::PopUps::Fields(Eng::FieldVisitor& v) {
    v.Field("enable", enable);
    v.Field("blueprints", blueprints);
}

void GameCoreSettings::RemoteConfigs::Fields(Eng::FieldVisitor& v) {
    v.Field("enable", enable);
    v.Field("configs", configs);
}

void GameCoreSettings::RemoteConfigs::Config::Fields(Eng::FieldVisitor& v) {
    v.Field("gameKey", gameKey);
    v.Field("serviceKey", serviceKey);
    v.Field("enableFake", enableFake);
    v.Field("fakeServiceValue", fakeServiceValue);
}

void GameCoreSettings::GameComplexityTuner::RankToBias::Fields(Eng::FieldVisitor& v) {
    v.Field("rank", rank);
    v.Field("maxBias", maxBias);
}

void GameCoreSettings::GameComplexityTuner::Fields(Eng::FieldVisitor& v) {
    v.Field("enable", enable);
    v.Field("levelFailReduction", levelFailReduction);
    v.Field("rankToBias", rankToBias);
}

void GameCoreSettings::Revive::Fields(Eng::FieldVisitor& v) {
    v.Field("enable", enable);
    v.Field("countdownSec", countdownSec);
    v.Field("startFromLevel", startFromLevel);
}

void GameCoreSettings::BonusLevels::Fields(Eng::FieldVisitor& v) {
    v.Field("enable", enable);
    v.Field("startFrom", startFrom);
    v.Field("interval", interval);
    v.Field("playThroughRV", playThroughRV);
}

void GameCoreSettings::Boosters::Fields(Eng::FieldVisitor& v) {
    v.Field("enable", enable);
}

void GameCoreSettings::Upgrades::Fields(Eng::FieldVisitor& v) {
    v.Field("enable", enable);
    v.Field("upgradesWindowId", upgradesWindowId);
}

}  // namespace OrvikCore::Game
