#pragma once

#include <string>

namespace Eng {

class FieldVisitor;

// How the simulated banner behaves.
struct DravokitBannerSettings {
    float fillRate = 1.0f;     // chance, 0 to 1, that a load finds a banner
    float loadSeconds = 0.5f;  // real seconds a load takes, success or not

    void Fields(FieldVisitor& v);
};

// How one simulated full-screen format (interstitial, rewarded video) behaves. The kit keeps one
// ad of the format loaded: it loads after initialisation and after every show, and retries a load
// that found nothing.
struct DravokitFullscreenSettings {
    float fillRate = 1.0f;       // chance that a load finds an ad
    float loadSeconds = 1.0f;    // real seconds a load takes
    float retrySeconds = 5.0f;   // real seconds between a load that found nothing and the next
    float showFailRate = 0.0f;   // chance that a loaded ad fails to show
    float showSeconds = 5.0f;    // real seconds an ad plays before it closes (or may be closed)

    void Fields(FieldVisitor& v);
};

struct DravokitRewardedVideoSettings : DravokitFullscreenSettings {
    float rewardRate = 1.0f;  // chance that a video watched to its end grants the reward
    std::string rewardName = "Reward";
    int rewardAmount = 1;

    void Fields(FieldVisitor& v);
};

// What the simulated mediation kit does, from the settings asset "Settings/DravokitSettings"
// (see DravokitSettings.md beside it). Every chance is drawn from one generator seeded with
// `seed`, so a run with the same seed, calls and frame times repeats exactly.
struct DravokitSettings {
    static constexpr const char* kResourcePath = "Settings/DravokitSettings";

    bool mobile = false;  // the program acts as a mobile build (the ad adapters are bound)
    int seed = 1;
    float initializeSeconds = 0.2f;  // real seconds from Initialize() to the initialised event
    DravokitBannerSettings banner;
    DravokitFullscreenSettings interstitial;
    DravokitRewardedVideoSettings rewardedVideo;

    void Fields(FieldVisitor& v);

    // The asset's values, or the code defaults above when it is absent (a malformed asset is
    // logged by the loader).
    static DravokitSettings FromResources();
};

}  // namespace Eng
