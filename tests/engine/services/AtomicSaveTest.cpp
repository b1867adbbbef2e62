#include "engine/services/SaveStore.h"

#include "engine/core/Debug.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Eng;

namespace {

// Every write stores the round number many times over, so a torn file shows as a mix.
std::vector<int> Payload(int round) { return std::vector<int>(2000, round); }

[[noreturn]] void WriteForever(const std::filesystem::path& folder) {
    alarm(20);  // never outlive a parent that died
    Debug::SetConsoleEnabled(false);
    SaveStore store(SaveStoreOptions{folder});
    int round = store.Load("Round", 0);
    for (;;) {
        ++round;
        store.Save("Payload", Payload(round));
        store.Save("Round", round);
    }
}

}  // namespace

TEST(AtomicSave, KilledWriterLeavesTheOldOrTheNewFile) {
    TestSupport::TempDir dir;
    const auto file = dir.path() / "SaveFile.json";
    {
        SaveStore store(SaveStoreOptions{dir.path()});
        store.Save("Payload", Payload(0));
        store.Save("Round", 0);
    }
    std::mt19937 random(12345);
    // A flushed write takes a few milliseconds here, so kills land before, inside and between writes.
    std::uniform_int_distribution<int> delayMicros(0, 20000);
    int lastRound = 0;
    int advanced = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) WriteForever(dir.path());
        std::this_thread::sleep_for(std::chrono::microseconds(1000 + delayMicros(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended by itself";

        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        const auto document = nlohmann::json::parse(text.str(), nullptr, false);
        ASSERT_FALSE(document.is_discarded()) << "torn file after kill " << attempt << ":\n" << text.str();
        const int round = document["Round"]["value"].get<int>();
        const auto payload = document["Payload"]["value"].get<std::vector<int>>();
        ASSERT_GE(round, lastRound);
        // Payload is written first, so it is at the same round or one ahead.
        ASSERT_TRUE(payload == Payload(round) || payload == Payload(round + 1)) << "mixed payload at " << attempt;
        if (round > lastRound) ++advanced;
        lastRound = round;
    }
    EXPECT_GT(advanced, 0) << "the writer never got to write";
}
