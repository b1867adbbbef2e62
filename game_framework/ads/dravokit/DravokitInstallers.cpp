/*
 * Registers both installer types and binds the kit's adapters, choosing them by platform and by
 * the ad settings.
 */
#include "game_framework/ads/dravokit/DravokitInstallers.h"

#include "engine/core/Application.h"
#include "engine/data/TypeRegistry.h"
#include "game_framework/ads/dravokit/DKBannerRunner.h"
#include "game_framework/ads/dravokit/DKFakeAdScreens.h"
#include "game_framework/ads/dravokit/DKInterstitialRunner.h"
#include "game_framework/ads/dravokit/DKProjectMediator.h"
#include "game_framework/ads/dravokit/DKRvRunner.h"
#include "game_framework/ads/dravokit/DKSceneMediator.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(DravokitMediatorProjectInstaller);
ENG_REGISTER_TYPE(DravokitSceneMediatorInstaller);

using Tools::Extensions::ContainerExtensions;

void DravokitMediatorProjectInstaller::InstallBindings() {
    // Code that uses a runner must cope with its absence, as
    // RunInterstitialWithOverlayScreenCommand does with an optional injection.
    if (!Eng::Application::isMobilePlatform()) return;
    Eng::Di::Container& c = Container();
    const GameCoreSettings::Ads& ads = GameCoreSettings::def().ads;
    // Bound whatever the switches say, because each runner takes the mediator in its Construct.
    ContainerExtensions::BindDefault<DKProjectMediator>(c);
    // A kind switched off gets no binding at all, rather than a runner that is never loaded.
    if (ads.enableBanner.value()) ContainerExtensions::BindDefault<DKBannerRunner>(c);
    if (ads.enableInterstitial.value()) ContainerExtensions::BindDefault<DKInterstitialRunner>(c);
    if (ads.enableRewardedVideo.value()) ContainerExtensions::BindDefault<DKRvRunner>(c);
    // Independent of the three switches; it only reacts to ads the kit shows.
    ContainerExtensions::BindDefault<DKFakeAdScreens>(c);
}

void DravokitSceneMediatorInstaller::InstallBindings() { ContainerExtensions::BindDefault<DKSceneMediator>(Container()); }

}  // namespace OrvikCore::Game
