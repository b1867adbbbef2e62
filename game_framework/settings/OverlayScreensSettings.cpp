/*
 * Hands the overlay screens' settings to a field visitor. Only the first is a platform config; the
 * two asset references and the duration have one value for every platform.
 */
#include "game_framework/settings/OverlayScreensSettings.h"

namespace OrvikCore::Game {

void OverlayScreensSettings::Fields(Eng::FieldVisitor& v) {
    v.Field("appearWhenLoadingWindowAsset", appearWhenLoadingWindowAsset);
    v.Field("loadingWindowAssetOverlayScreenBlueprint", loadingWindowAssetOverlayScreenBlueprint);
    v.Field("interstitialOverlayScreen", interstitialOverlayScreen);
    v.Field("interstitialOverlayScreenRestoreDuration", interstitialOverlayScreenRestoreDuration);
}

}  // namespace OrvikCore::Game
