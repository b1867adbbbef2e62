/*
 * Plays the game headless inside the test process and checks that a run is repeatable and that a
 * quit ends it. Each run builds a fresh game on its own temporary data folder, hooks the moment
 * the first level is ready, then hands the game to RunHeadless. The first test compares log, save
 * and frame count between runs; the second compares the exit code and the last frame.
 */
#include "app/HeadlessRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game_content/startup/GameStartup.h"
#include "game_framework/levels/Level.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/signals/OCSgnl.h"
#include "signals_toolkit/signals/SignalHub.h"
#include "tests/support/TestSupport.h"

namespace {

using GameCore::GameScene::GameStartup;
using OrvikCore::Game::LevelManager;

// Calls `hook` once, in the frame the first level reports ready.
template <class F>
void WhenTheLevelIsReady(F hook) {
    // The two steps are needed because the ready signal belongs to the level's own hub, which is
    // reached only once a level runs. Callers register this before RunHeadless, and the hook is
    // copied into both callbacks because they outlive this call.
    LevelManager::onLevelRun.Once([hook](OrvikCore::Game::Level* level) {
        level->hub->Get<OrvikCore::Game::OCSgnl::LevelSignals::Ready>()->Once([hook](OrvikCore::Game::Level*) { hook(); });
    });
}

struct HeadlessOutcome {
    int status = -1;
    std::vector<Eng::LogEntry> log;
    std::string save;
    int frames = 0;
};

// The program's headless run in its own data folder, from `seed`; the level draws one number when
// it is ready, as game logic would, and logs it.
HeadlessOutcome PlayHeadless(int seed, double seconds) {
    TestSupport::TempDir data;
    HeadlessOutcome run;
    {
        // Capturing starts before the game is built, so start-up messages are compared too. The
        // block ends the game before the save file is read below.
        Eng::LogCapture capture;
        // Seeded before the game exists, so draws made during start-up also follow the seed.
        Eng::Random::InitState(seed);
        GameCore::GameScene::StartupOptions options;
        options.dataFolder = data.path();
        options.kitReadyAfter = 0.0;
        GameStartup game(options);
        WhenTheLevelIsReady([] { Eng::Debug::Log("drawn: " + std::to_string(Eng::Random::Range(0, 1'000'000))); });
        run.status = RunHeadless(game, seconds);
        run.frames = Eng::Time::frameCount();
        run.log = capture.Entries();
    }
    // If the file is missing, the save stays empty, which the test rules out before comparing.
    std::ifstream file(data.path() / "SaveFile.json");
    std::stringstream text;
    text << file.rdbuf();
    run.save = text.str();
    return run;
}

TEST(HeadlessRun, TheSameSeedPlaysTheSameRun) {
    const HeadlessOutcome first = PlayHeadless(7, 3.0);
    const HeadlessOutcome second = PlayHeadless(7, 3.0);
    const HeadlessOutcome otherSeed = PlayHeadless(8, 3.0);
    ASSERT_EQ(first.status, 0);
    ASSERT_FALSE(first.save.empty());
    // Three seconds at 60 frames each.
    EXPECT_EQ(first.frames, 180);
    EXPECT_EQ(second.log, first.log);
    EXPECT_EQ(second.save, first.save);
    EXPECT_EQ(second.frames, first.frames);
    // The seed reaches the game: the draw differs, nothing else does.
    ASSERT_EQ(otherSeed.log.size(), first.log.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < first.log.size(); ++i) {
        if (otherSeed.log[i] == first.log[i]) continue;
        ++differing;
        // Searching backwards from position 0 can only match at the start, so this tests for the
        // prefix.
        EXPECT_EQ(first.log[i].message.rfind("drawn: ", 0), 0u) << first.log[i].message;
    }
    EXPECT_EQ(differing, 1u);
}

TEST(HeadlessRun, AQuitEndsTheRunAtTheEndOfItsFrameWithItsExitCode) {
    TestSupport::TempDir data;
    Eng::LogCapture quiet;
    GameCore::GameScene::StartupOptions options;
    options.dataFolder = data.path();
    options.kitReadyAfter = 0.0;
    GameStartup game(options);
    int quitInFrame = -1;
    WhenTheLevelIsReady([&] {
        quitInFrame = Eng::Time::frameCount();
        Eng::Application::Quit(3);
    });
    // The 60 seconds are only an upper limit; the 3 can come only from the quit.
    EXPECT_EQ(RunHeadless(game, 60.0), 3);
    // Still -1 if the hook never ran, which would make the frame comparison meaningless.
    ASSERT_GT(quitInFrame, 0);
    EXPECT_EQ(Eng::Time::frameCount(), quitInFrame);
}

}  // namespace
