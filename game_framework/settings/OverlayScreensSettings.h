#pragma once

#include "engine/data/AssetRef.h"
#include "engine/data/FieldVisitor.h"
#include "game_framework/settings/PlatformDecoupledConfig.h"

namespace OrvikCore::Game {

// GameCoreSettings.overlayScreens: the overlay screens shown while a window loads and around an interstitial.
struct OverlayScreensSettings {
    BoolPlatformDecoupledConfig appearWhenLoadingWindowAsset;
    Eng::AssetRef loadingWindowAssetOverlayScreenBlueprint;
    Eng::AssetRef interstitialOverlayScreen;
    float interstitialOverlayScreenRestoreDuration = 1.5f;
    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game
