#pragma once

#include "engine/core/Engine.h"
#include "engine/services/PlatformServices.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace GameCore::GameScene {

struct StartupOptions {
    // The player's files: the save file, notifications, remote-value overrides.
    std::filesystem::path dataFolder;
    // Real seconds the mediation kit takes to report that it is ready; none: its settings' value.
    std::optional<double> kitReadyAfter;
    // Act as a mobile build whatever the mediation kit's settings say.
    bool mobile = false;
    // Append the analytics events to the data folder's analytics file (the program does; tests
    // leave it off, so they write nothing).
    bool writeAnalytics = false;
};

// The game brought up the way the platform starts it: a fresh engine, the platform services in the
// root container, the start-up hooks, the mediation kit set up from its settings and starting, and
// the loading scene, which takes it from there. When it ends, the engine goes, then the process
// state returns to its start (Eng::ProcessState), so that a later start in the same process begins
// afresh.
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
