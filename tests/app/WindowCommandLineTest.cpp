/*
 * Runs the built game as a separate process and judges it from outside, by exit status, printed
 * text and the files it leaves. Most runs go through a command line whose outcome is collected at
 * the end; the last test spawns the program directly, as it needs the process id to send a signal.
 * Each test has its own temporary directory for saves and pictures.
 */
#include <chrono>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>

#include "engine/render/Texture2D.h"
#include "signals_toolkit/utils/TextureSpriteUtils.h"
#include "tests/support/TestSupport.h"

// Handed to posix_spawn so that the game inherits the test's environment, the display settings
// included.
extern char** environ;

namespace {

using Outcome = TestSupport::CommandOutcome;

// `environment` goes before the command ("env -u DISPLAY").
Outcome Precinct(const std::string& arguments, const std::string& environment = "") {
    return TestSupport::RunCommand(environment + " " + PRECINCT_APP_PATH + " " + arguments);
}

TEST(WindowCommandLineTest, AScreenshotAfterTheSecondsIsTheWindowsLastFrame) {
    TestSupport::TempDir dir;
    const auto shot = dir.path() / "shot.png";
    const Outcome run = Precinct("--seconds 2 --screenshot " + shot.string() + " --data-dir " + dir.path().string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Screenshot written to " + shot.string() + "\n"), std::string::npos) << run.output;
    const auto image = OrvikCore::Tools::TextureSpriteUtils::LoadTexturePNG(shot.string());
    ASSERT_TRUE(image);
    // The window is portrait, so its picture must be taller than wide.
    EXPECT_GT(image->height(), image->width());
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "SaveFile.json"));
}

TEST(WindowCommandLineTest, WithoutADisplayItSaysSoInOneLineAndRunsHeadless) {
    TestSupport::TempDir dir;
    const Outcome run = Precinct("--seconds 3 --data-dir " + dir.path().string(), "env -u DISPLAY -u WAYLAND_DISPLAY");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::size_t line = run.output.find(": running headless\n");
    ASSERT_NE(line, std::string::npos) << run.output;
    // Searching back from the match, the last prefix must stand right after the last line break.
    // On the very first line rfind gives npos, and npos + 1 wraps to 0, the start of the output.
    EXPECT_EQ(run.output.rfind("precinct: ", line), run.output.rfind('\n', line) + 1) << "one line";
    EXPECT_NE(run.output.find("[State Machine] Set state: <b>Play</b>"), std::string::npos) << run.output;

    const Outcome shot = Precinct("--screenshot " + (dir.path() / "x.png").string() + " --data-dir " + dir.path().string(),
                                  "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(shot.status, 1) << shot.output;
    EXPECT_NE(shot.output.find("no screenshot without a window"), std::string::npos) << shot.output;
    // Asking for both options together gives status 2, unlike the 1 for a missing display.
    EXPECT_EQ(Precinct("--headless --screenshot " + (dir.path() / "x.png").string()).status, 2);
}

TEST(WindowCommandLineTest, TerminatingTheWindowedGameEndsItCleanly) {
    TestSupport::TempDir dir;
    const std::string app = PRECINCT_APP_PATH, dataDir = dir.path().string();
    // The array needs a closing null, and the named strings keep the pointers valid during the
    // spawn.
    char* argv[] = {const_cast<char*>(app.c_str()), const_cast<char*>("--data-dir"), const_cast<char*>(dataDir.c_str()),
                    nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, app.c_str(), nullptr, nullptr, argv, environ), 0);
    // Up and saving: the save file appears once the game has booted.
    for (int i = 0; i < 200 && !std::filesystem::exists(dir.path() / "SaveFile.json"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The loop above waits up to 200 times 50 ms, ten seconds; this pause keeps the signal from
    // landing right on the first save.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A process killed by SIGTERM's default action has not exited in this sense, so the game must
    // handle the signal and return.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal, not by itself";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
