#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace {

using Outcome = TestSupport::CommandOutcome;

Outcome Precinct(const std::string& arguments) {
    return TestSupport::RunCommand(std::string(PRECINCT_APP_PATH) + " " + arguments);
}

TEST(CommandLineTest, BadInputGetsTheUsageAndStatusTwo) {
    for (const std::string args : {"--seconds", "--seconds 0", "--seconds -1", "--seconds abc", "--seconds 2x",
                                   "--window", "--headless extra", "--data-dir", "--data-dir="}) {
        const Outcome run = Precinct(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_NE(run.output.find("Usage: precinct"), std::string::npos) << args;
        EXPECT_EQ(run.output.find("Precinct "), std::string::npos) << args << ": nothing may start";
    }
    const Outcome help = Precinct("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("Usage: precinct"), std::string::npos);
}

TEST(CommandLineTest, HeadlessRunBootsIntoPlayAndSavesIntoTheDataFolder) {
    TestSupport::TempDir data;
    const Outcome run = Precinct("--headless --seconds 3 --data-dir " + data.path().string());
    ASSERT_EQ(run.status, 0) << run.output;
    std::size_t at = 0;
    for (const std::string line : {"Levels loop: 1", "[LevelLoader] Start loading...",
                                   "[LevelLoader] Loading complete. Start instantiating...",
                                   "[LevelLoader] Instantiating complete.", "GameSceneStateMachine Initialize",
                                   "[State Machine] Set state: <b>Start</b>", "[Level] Starting level: <b>1</b>",
                                   "[State Machine] Set state: <b>Play</b>"}) {
        const std::size_t found = run.output.find(line + "\n", at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << run.output;
        at = found + line.size();
    }
    EXPECT_TRUE(std::filesystem::exists(data.path() / "SaveFile.json"));
}

TEST(CommandLineTest, MobileRunsTheSameGameAsAMobileBuildWhereverTheOptionStands) {
    TestSupport::TempDir data;
    for (const std::string args : {"--mobile --headless --seconds 1 --data-dir ", "--seconds 1 --mobile --data-dir "}) {
        const Outcome run = Precinct(args + data.path().string());
        EXPECT_EQ(run.status, 0) << args << "\n" << run.output;
        EXPECT_NE(run.output.find("[Level] Starting level: <b>1</b>"), std::string::npos) << args;
    }
    EXPECT_NE(Precinct("--help").output.find("--mobile"), std::string::npos);
}

}  // namespace
