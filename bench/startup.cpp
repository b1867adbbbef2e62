// The start-up road and the running game with the first (empty) level, headless:
//   BootToPlay            a fresh engine to the first frame in Play: loading scene, gameplay scene,
//                         first level, start window hidden by a touch as soon as the overlay is gone
//   GameSecond_EmptyLevel one second of game time (60 frames) in Play with the empty level
//   GameSecond_EmptyEngine the same 60 frames of an engine with nothing in it (the baseline)
// Counters: game_s = simulated game seconds per wall second; game_s_to_play = game time at Play.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/camera/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/di/Context.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game_content/startup/GameStartup.h"
#include "game_content/statemachine/GameSceneStateMachine.h"
#include "game_framework/levels/Level.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/ui/overlays/TransitionOverlayManager.h"

namespace {

using GameCore::GameScene::GameStartup;
using OrvikCore::Game::LevelManager;

constexpr double kFrame = 1.0 / 60.0;

std::filesystem::path DataFolder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / "precinct-bench-startup";
        std::filesystem::remove_all(path);
        return path;
    }();
    return folder;
}

bool InPlay() {
    if (!LevelManager::initialized()) return false;
    auto* context = LevelManager::instance().sceneContext();
    auto* container = context ? context->GetContainer() : nullptr;
    auto* machine = container ? container->TryResolve<GameCore::GameScene::GameSceneStateMachine>() : nullptr;
    return machine && machine->state() && machine->state()->id() == "Play";
}

bool OverlayGone() {
    if (!LevelManager::initialized() || !LevelManager::instance().level()) return false;
    auto* manager = Eng::Di::ProjectContext::Instance().GetContainer()->TryResolve<OrvikCore::Game::TransitionOverlayManager>();
    return manager && manager->overlay() && !manager->overlay()->sceneObject()->activeSelf();
}

// Boots and steps until the first frame in Play, touching the screen once the overlay is gone.
void BootUntilPlay(GameStartup& game) {
    const Eng::Vector2 centre(Eng::Screen::width() * 0.5f, Eng::Screen::height() * 0.5f);
    bool touched = false;
    for (int frame = 0; frame < 6000 && !InPlay(); ++frame) {
        if (!touched && OverlayGone()) {
            touched = true;
            Eng::Input::FeedTouchDown(0, centre);
            game.engine().Step(kFrame);
            Eng::Input::FeedTouchUp(0, centre);
        }
        game.engine().Step(kFrame);
    }
}

std::unique_ptr<GameStartup> NewGame() {
    GameCore::GameScene::StartupOptions options;
    options.dataFolder = DataFolder();
    options.kitReadyAfter = 0.0;
    return std::make_unique<GameStartup>(options);
}

void BootToPlay(benchmark::State& state) {
    Eng::Debug::SetConsoleEnabled(false);
    double gameTime = 0;
    for (auto _ : state) {
        auto game = NewGame();
        BootUntilPlay(*game);
        gameTime = Eng::Time::unscaledTimeAsDouble();
        if (!InPlay()) state.SkipWithError("never reached Play");
        state.PauseTiming();
        game.reset();  // the process state starts again, the console with it
        Eng::Debug::SetConsoleEnabled(false);
        state.ResumeTiming();
    }
    state.counters["game_s_to_play"] = gameTime;
    Eng::Debug::SetConsoleEnabled(true);
}

void GameSecond_EmptyLevel(benchmark::State& state) {
    Eng::Debug::SetConsoleEnabled(false);
    auto game = NewGame();
    BootUntilPlay(*game);
    if (!InPlay()) state.SkipWithError("never reached Play");
    for (auto _ : state)
        for (int i = 0; i < 60; ++i) game->engine().Step(kFrame);
    state.counters["game_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    game.reset();
    Eng::Debug::SetConsoleEnabled(true);
}

void GameSecond_EmptyEngine(benchmark::State& state) {
    Eng::Engine engine;
    for (auto _ : state)
        for (int i = 0; i < 60; ++i) engine.Step(kFrame);
    state.counters["game_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

// The first boot of the process: nothing cached yet (settings, templates, scene documents).
BENCHMARK(BootToPlay)->Name("BootToPlay_FirstInProcess")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BootToPlay)->Unit(benchmark::kMillisecond);
BENCHMARK(GameSecond_EmptyLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(GameSecond_EmptyEngine)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
