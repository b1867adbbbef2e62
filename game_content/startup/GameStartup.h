#pragma once

#include "engine/core/Engine.h"
#include "engine/services/PlatformServices.h"

#include <filesystem>
#include <memory>

namespace GameCore::GameScene {

struct StartupOptions {
    // The player's files: the save file, notifications, remote-value overrides.
    std::filesystem::path dataFolder;
    // Real seconds the mediation kit takes to report that it is ready.
    double kitReadyAfter = 0.2;
};

// The game brought up the way the platform starts it: a fresh engine, the platform services in the
// root container, the start-up hooks, the mediation kit starting, and the loading scene, which
// takes it from there. Everything process-wide it set up ends with it.
class GameStartup {
public:
    static constexpr const char* kLoadingScene = "Loading";
    static constexpr const char* kProjectContextResource = "GCProjectContext";

    explicit GameStartup(StartupOptions options);
    ~GameStartup();
    GameStartup(const GameStartup&) = delete;
    GameStartup& operator=(const GameStartup&) = delete;

    Eng::Engine& engine() { return *_engine; }
    const Eng::PlatformServices& platform() const { return _platform; }

private:
    Eng::PlatformServices _platform;
    std::unique_ptr<Eng::Engine> _engine;
};

}  // namespace GameCore::GameScene
