/*
 * Lists the kit's settings to a field visitor, nested groups included, and loads them from the
 * settings asset.
 */
#include "engine/services/DravokitSettings.h"

#include "engine/data/Assets.h"
#include "engine/data/FieldVisitor.h"

namespace Eng {

void DravokitBannerSettings::Fields(FieldVisitor& v) {
    v.Field("fillRate", fillRate);
    v.Field("loadSeconds", loadSeconds);
}

void DravokitFullscreenSettings::Fields(FieldVisitor& v) {
    v.Field("fillRate", fillRate);
    v.Field("loadSeconds", loadSeconds);
    v.Field("retrySeconds", retrySeconds);
    v.Field("showFailRate", showFailRate);
    v.Field("showSeconds", showSeconds);
}

void DravokitRewardedVideoSettings::Fields(FieldVisitor& v) {
    // Fields isn't virtual, so the base version must be called by name; without it the five shared
    // full-screen values would not reach the visitor.
    DravokitFullscreenSettings::Fields(v);
    v.Field("rewardRate", rewardRate);
    v.Field("rewardName", rewardName);
    v.Field("rewardAmount", rewardAmount);
}

void DravokitSettings::Fields(FieldVisitor& v) {
    v.Field("mobile", mobile);
    v.Field("seed", seed);
    v.Field("initializeSeconds", initializeSeconds);
    v.Field("banner", banner);
    v.Field("interstitial", interstitial);
    v.Field("rewardedVideo", rewardedVideo);
}

DravokitSettings DravokitSettings::FromResources() {
    const auto asset = Resources::Load<DravokitSettings>(kResourcePath);
    // The caller gets a copy, so changing the returned settings leaves the loaded asset as it was.
    return asset ? *asset : DravokitSettings{};
}

}  // namespace Eng
