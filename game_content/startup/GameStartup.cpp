/*
 * Brings the game up in a fixed order and takes it down again. The constructor builds the services
 * around a new engine, binds them to the root container, runs the start-up hooks, starts the
 * mediation kit and last asks for the loading scene. The destructor drops the engine before it
 * resets the process state.
 */
#include "game_content/startup/GameStartup.h"

#include "engine/core/Application.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Version.h"
#include "engine/data/Assets.h"
#include "engine/di/Context.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/AnalyticsSink.h"
#include "engine/services/Clock.h"
#include "engine/services/Dravokit.h"
#include "engine/services/GameAnalytics.h"
#include "engine/services/Haptics.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/MainThreadPost.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/SaveStore.h"
#include "engine/services/WebRequests.h"
#include "game_framework/cheats/CheatAndDebugStarter.h"
#include "game_framework/installers/PreProjectContext.h"
#include "game_framework/settings/CheatAndDebugSettings.h"
#include "signals_toolkit/haptic/HapticServiceProjectInstaller.h"

namespace GameCore::GameScene {

// The engine is made before the body runs because the save store, remote config and web requests
// below are tied to it.
GameStartup::GameStartup(StartupOptions options) : _engine(std::make_unique<Eng::Engine>()) {
    // A folder that can't be made shows in the services' own errors (the executable checks it first).
    std::error_code ignored;
    std::filesystem::create_directories(options.dataFolder, ignored);
    auto saveStore = std::make_shared<Eng::SaveStore>(Eng::SaveStoreOptions{options.dataFolder});
    // Has to come before the move below, which leaves this local pointer empty.
    saveStore->KeepToFramesOf(*_engine);
    _platform.saveStore = std::move(saveStore);
    _platform.remoteConfig = std::make_shared<Eng::RemoteConfigStandIn>(
        Eng::Assets::PathOf(Eng::Resources::KeyOf("RemoteConfig")), options.dataFolder / "RemoteConfig.json",
        Eng::PostOnLaterFrame(_engine->delayedCalls()));
    _platform.notifications = std::make_shared<Eng::LocalNotificationsStandIn>(options.dataFolder);
    _platform.clock = std::make_shared<Eng::SystemClock>();
    _platform.haptics = std::make_shared<Eng::HapticsStandIn>();
    _platform.webRequests = std::make_shared<Eng::WebRequests>(*_engine);
    _platform.preferences = std::make_shared<Eng::Preferences>(options.dataFolder);
    // Follows the assignments above, so the container receives services that are already set.
    _platform.BindTo(Eng::Di::StaticContext::Container());

    Eng::Di::ProjectContext::SetResourcePath(kProjectContextResource);
    // The project context's installer assets, run before its installer components.
    Eng::Di::ProjectContext::PreInstall.Add([] {
        // Instance() stays inside the lambda, so the project context is reached when the hook runs
        // and not while it is being registered.
        Eng::Di::ProjectContext::Instance().AddInstaller(
            std::make_shared<OrvikCore::Tools::Haptic::HapticServiceProjectInstaller>());
    });
    OrvikCore::Game::PreProjectContext::OnBeforeFirstSceneLoad();
    // The game's developer tools exist only in development builds.
    if (!Eng::kDevelopmentBuild) OrvikCore::Game::CheatAndDebugSettings::def().enable = false;
    // Comes after the switch above, so a release build has the tools disabled by the time the
    // starter runs.
    OrvikCore::Game::CheatAndDebugStarter::Startup();
    const Eng::DravokitSettings kit = Eng::DravokitSettings::FromResources();
    Eng::Dravokit::Configure(kit);
    // Either source is enough: a false option with a true kit setting still gives a mobile build.
    Eng::Application::SetMobilePlatform(options.mobile || kit.mobile);
    if (options.writeAnalytics) {
        auto sink = std::make_shared<Eng::AnalyticsFileSink>(options.dataFolder / Eng::AnalyticsFileSink::kFileName);
        Eng::Dravokit::SetAnalyticsSink(sink);
        Eng::GameAnalytics::SetSink(sink);
    }
    // Tests whether a delay was given, not its size: 0.0 is passed on as zero seconds, and only an
    // absent value falls back to the settings.
    if (options.kitReadyAfter) Eng::Dravokit::Initialize(*options.kitReadyAfter);
    else Eng::Dravokit::Initialize();
    Eng::SceneManager::LoadScene(kLoadingScene, Eng::LoadSceneMode::Single);
}

// _platform outlives this body, since members are destroyed after it, so objects that go with the
// engine still have their services.
GameStartup::~GameStartup() {
    // The objects first: the project and scene contexts still use the root container.
    _engine.reset();
    Eng::ProcessState::Reset();
}

}  // namespace GameCore::GameScene
