/*
 * Runs the built program as a separate process and judges it from outside, by its exit status, its
 * output and the files it leaves. Refused options and unusable data folders must both end with
 * status 2, but the first print the usage and the second a single line with the reason. The
 * remaining cases are short runs that must end with status 0, and several of them also look for
 * the log lines or the save file. Data goes into temporary folders, so the runs leave nothing in
 * the working directory.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

namespace {

using Outcome = TestSupport::CommandOutcome;

// Run in `folder` when one is given.
Outcome Precinct(const std::string& arguments, const std::filesystem::path& folder = {}) {
    // The cd happens in the command's own shell, so the test process keeps its working directory.
    // With && the program does not start if the folder can't be entered.
    const std::string in = folder.empty() ? "" : "cd '" + folder.string() + "' && ";
    return TestSupport::RunCommand(in + std::string(PRECINCT_APP_PATH) + " " + arguments);
}

TEST(CommandLineTest, BadInputGetsTheUsageAndStatusTwo) {
    // --seconds takes plain decimals up to a million: no exponents, hexadecimal, spaces or signs;
    // --seed a whole number in int's range, with at most a minus.
    for (const std::string args :
         {"--seconds", "--seconds 0", "--seconds -1", "--seconds abc", "--seconds 2x", "--seconds 1e300", "--seconds 1e3",
          "--seconds 0x10", "--seconds ' 5'", "--seconds +5", "--seconds inf", "--seconds 5.", "--seconds .5",
          "--seconds 1000000.5", "--seed", "--seed=", "--seed x", "--seed 1.5", "--seed 2147483648", "--seed -2147483649",
          "--seed 0x10", "--seed ' 5'", "--seed +5", "--seed 5x", "--window", "--headless extra", "--data-dir", "--data-dir="}) {
        // The numbers sit right at the limits: 2147483648 and -2147483649 are each one step
        // outside int, and 1000000.5 is just over the million.
        const Outcome run = Precinct(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_NE(run.output.find("Usage: precinct"), std::string::npos) << args;
        // The search minds case, so the usage line with its small "precinct" does not match; only
        // output with the capitalised name does.
        EXPECT_EQ(run.output.find("Precinct "), std::string::npos) << args << ": nothing may start";
    }
    const Outcome help = Precinct("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("Usage: precinct"), std::string::npos);
}

TEST(CommandLineTest, ASeedAnywhereInItsRangeIsTaken) {
    // Both ends of int, zero and -1. The negative ones must be read as the seed's value although
    // they begin like an option.
    for (const std::string seed : {"0", "-1", "2147483647", "-2147483648"}) {
        // A fresh folder for each seed, so no run starts from the save of the one before.
        TestSupport::TempDir data;
        const Outcome run = Precinct("--headless --seconds 0.5 --seed " + seed + " --data-dir " + data.path().string());
        EXPECT_EQ(run.status, 0) << seed << "\n" << run.output;
    }
}

TEST(CommandLineTest, AnUnusableDataFolderGetsOneLineAndStatusTwo) {
    TestSupport::TempDir dir;
    const auto file = dir.path() / "file";
    std::ofstream(file) << "";
    // A plain file where the folder should be, a folder below that file, and a name of 300
    // characters, more than the 255 that common file systems allow.
    std::vector<std::pair<std::filesystem::path, std::string>> cases = {
        {file, "Not a directory"},
        {file / "below", "Not a directory"},
        {dir.path() / std::string(300, 'a'), "File name too long"},
    };
    if (geteuid() != 0) {  // root may enter any folder
        const auto locked = dir.path() / "locked";
        std::filesystem::create_directory(locked);
        // Taken away only after the folder exists. Without search permission the path below it
        // can't be looked up either, so both cases give the same reason.
        std::filesystem::permissions(locked, std::filesystem::perms::none);
        cases.push_back({locked, "Permission denied"});
        cases.push_back({locked / "below", "Permission denied"});
    }
    for (const auto& [folder, reason] : cases) {
        const Outcome run = Precinct("--headless --seconds 1 --data-dir " + folder.string());
        EXPECT_EQ(run.status, 2) << folder;
        // Compared whole, so one extra line of output fails the test.
        EXPECT_EQ(run.output, "precinct: can't use the data folder \"" + folder.string() + "\": " + reason + "\n");
    }
    std::error_code ec;
    // Gives the rights back so that a clean-up can list the folder. When run as root the folder
    // was never made; the overload with ec then records the error instead of throwing.
    std::filesystem::permissions(dir.path() / "locked", std::filesystem::perms::owner_all, ec);
}

TEST(CommandLineTest, HeadlessRunBootsIntoPlayAndSavesIntoTheDataFolder) {
    TestSupport::TempDir data;
    const Outcome run = Precinct("--headless --seconds=3.0 --data-dir " + data.path().string());
    ASSERT_EQ(run.status, 0) << run.output;
    std::size_t at = 0;
    for (const std::string line : {"Levels loop: 1", "[LevelLoader] Start loading...",
                                   "[LevelLoader] Loading complete. Start instantiating...",
                                   "[LevelLoader] Instantiating complete.", "GameSceneStateMachine Initialize",
                                   "[State Machine] Set state: <b>Start</b>", "[Level] Starting level: <b>1</b>",
                                   "[State Machine] Set state: <b>Play</b>"}) {
        // Each search starts where the last match ended, which checks the order while letting
        // other lines stand between. The added newline means the text must end its line, so
        // "Levels loop: 1" does not match "Levels loop: 10".
        const std::size_t found = run.output.find(line + "\n", at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << run.output;
        at = found + line.size();
    }
    EXPECT_TRUE(std::filesystem::exists(data.path() / "SaveFile.json"));
}

TEST(CommandLineTest, MobileRunsTheSameGameAsAMobileBuildWhereverTheOptionStands) {
    TestSupport::TempDir data;
    // Both runs share one data folder, so the second starts with what the first left there and
    // must still start level 1.
    for (const std::string args : {"--mobile --headless --seconds 1 --data-dir ", "--seconds 1 --mobile --data-dir "}) {
        const Outcome run = Precinct(args + data.path().string());
        EXPECT_EQ(run.status, 0) << args << "\n" << run.output;
        EXPECT_NE(run.output.find("[Level] Starting level: <b>1</b>"), std::string::npos) << args;
    }
    EXPECT_NE(Precinct("--help").output.find("--mobile"), std::string::npos);
}

TEST(CommandLineTest, AnOptionsValueIsNeverTakenForTheMobileSwitch) {
    TestSupport::TempDir cwd;
    // The word after --data-dir is its value even when it looks like an option. It is a relative
    // path, so the program runs inside the temporary folder and creates it there.
    const Outcome run = Precinct("--headless --seconds 1 --data-dir --mobile", cwd.path());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(cwd.path() / "--mobile" / "SaveFile.json")) << "the folder named --mobile";
}

}  // namespace
