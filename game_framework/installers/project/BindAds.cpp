/*
 * Fills the project container with the ads controllers, chosen by three switches in the ads
 * settings. The interstitial switch guards the runners. The remote-config switch decides which
 * starter stands behind AdsStarterController, so exactly one starter is bound on either path.
 */
#include "engine/di/Container.h"
#include "game_framework/ads/AdsController.h"
#include "game_framework/ads/AdsStarterViaRemoteConfigController.h"
#include "game_framework/ads/MidLevelInterstitialRunner.h"
#include "game_framework/ads/NoTouchInterstitialRunner.h"
#include "game_framework/ads/RunInterstitialWithOverlayScreenCommand.h"
#include "game_framework/installers/OrvikCoreProjectInstaller.h"
#include "game_framework/remoteconfig/RemoteConfigValue.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace OrvikCore::Game {

using Tools::Extensions::ContainerExtensions;

void OrvikCoreProjectInstaller::BindAds() {
    Eng::Di::Container& c = Container();
    const GameCoreSettings::Ads& ads = GameCoreSettings::def().ads;
    ContainerExtensions::BindDefault<AdsController>(c);
    if (ads.enableInterstitial.value()) {
        ContainerExtensions::BindDefault<NoTouchInterstitialRunner>(c);
        ContainerExtensions::BindDefault<MidLevelInterstitialRunner>(c);
        // Looked at only inside the interstitial branch: with interstitials off and this switch
        // on, the overlay command stays unbound.
        if (ads.midLevelRunWithOverlayScreen.value())
            ContainerExtensions::BindDefault<RunInterstitialWithOverlayScreenCommand>(c);
    }
    if (ads.startViaRemoteConfig.value()) {
        BindShowAdsRC();
        // NonLazy makes the starter without waiting for a request; otherwise it would exist only
        // once something asked for it.
        c.Bind<AdsStarterController>().To<AdsStarterViaRemoteConfigController>().AsSingle().NonLazy();
    } else {
        c.Bind<AdsStarterController, Eng::Di::IInitializable>()
            .To<AdsStarterViaInitializeController>()
            .AsSingle()
            .NonLazy();
    }
}

void OrvikCoreProjectInstaller::BindShowAdsRC() { ContainerExtensions::BindDefault<ShowAdsRC>(Container()); }

}  // namespace OrvikCore::Game
