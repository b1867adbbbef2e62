#pragma once

#include <cstdint>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Ref.h"
#include "game_framework/ads/AdsStarterController.h"
#include "game_framework/remoteconfig/RemoteConfigValue.h"

namespace OrvikCore::Game {

class EngineEventProvider;

// Starts the ads when the remote switch "showAds" says so. A remote true starts them at once; a
// true from the default or the cache only on the fourth such update, so a fresh remote answer has
// a chance to say no first. While the switch is false, it asks again every 10 s of game time, ten
// times at most in the life of the application.
class AdsStarterViaRemoteConfigController : public AdsStarterController {
public:
    static constexpr double kRefetchSeconds = 10.0;
    static constexpr int kMaxRefetches = 10;

    ShowAdsRC* showAdsRC = nullptr;
    EngineEventProvider* engineEventProvider = nullptr;

    ~AdsStarterViaRemoteConfigController() override;
    void Construct() override;
    // Called at every update of the switch.
    void TryRun();

    int triesToGetRemote() const { return _triesToGetRemote; }
    int triesToGetTrue() const { return _triesToGetTrue; }

protected:
    void Inject(Eng::Di::Injector& in) override {
        AdsStarterController::Inject(in);
        in(showAdsRC)(engineEventProvider);
    }

private:
    void StartAds();
    Eng::Routine Refetch();

    std::int32_t _triesToGetRemote = 0;
    std::int32_t _triesToGetTrue = 0;
    // Kept once started, also after it has ended, so that no second one starts.
    Eng::RoutineHandle _fetchRoutine;
    Eng::Ref<EngineEventProvider> _host;  // the routine's host, which may go first at the end
    OrvikSignals::CallbackHandle _updated;
};

}  // namespace OrvikCore::Game
