/*
 * Plays the visitors test level twice with one seed and one scripted input and expects the same
 * save file, log and position trace, then once more with another seed and expects a different
 * trace. Each run resets the process state, builds its own engine and world over its own data
 * folder, and hands back plain values that outlive them. State carried over from one run to the
 * next, or a draw that ignores the seed, can thus show up as a difference.
 */
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "idle_arcade/controllers/character/LooseRigidbodyRunnerController.h"
#include "idle_arcade/controllers/room/visitors/VisitorCollection.h"
#include "idle_arcade/models/VisitorCharacterModel.h"
#include "idle_arcade/views/characters/VisitorCharacterView.h"
#include "idle_arcade/views/rooms/Room.h"
#include "tests/idle_arcade/support/IdleArcadeWorld.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;
using Eng::Vector3;

// What one headless run leaves behind: the save file, the log, and where every visitor stood
// each second.
struct RunRecord {
    std::string saveFile;
    std::vector<std::string> log;
    // One line per second, listing the visitors in collection order with five decimals; smaller
    // differences do not show.
    std::vector<std::string> trace;
};

// Binary mode keeps the bytes as written, with no newline translation. A file that cannot be
// opened gives an empty string, which the test rules out before comparing.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A fresh start of the program over the visitors test level with `seed`, and a scripted player:
// it stands while visitors come in, then runs over to the waiting spots and back.
RunRecord PlayOnce(int seed, const std::filesystem::path& dataFolder) {
    // Leftovers of an earlier run are cleared before seeding, so that each run starts from the
    // same point.
    Eng::ProcessState::Reset();
    Eng::Random::InitState(seed);
    RunRecord run;
    {
        // These locals end with the block, in reverse order, before the final reset; run is
        // declared outside it to carry the results out.
        Eng::LogCapture log;
        Eng::Engine engine;
        TestSupport::FrameDriver frames{0.02};
        IdleArcadeTest::World world(dataFolder, IdleArcadeTest::World::kVisitorsLevel);
        world.LoadScene();
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and
        // cannot be used in a function that returns one.
        EXPECT_TRUE(frames.Until([&] { return world.Ready(); }));
        world.Play();
        auto* hall = world.room("Hall")->GetComponent<Eng::Di::SceneObjectContext>()->GetContainer();
        const VisitorCollection& visitors = *hall->Resolve<VisitorCollection>();
        auto traceSecond = [&] {
            std::string line;
            for (const VisitorCharacterModel* v : visitors.models) {
                const Vector3 p = v->view->transform()->position();
                char buffer[96];
                std::snprintf(buffer, sizeof buffer, "%s (%.5f, %.5f, %.5f) ", v->view->sceneObject()->name().c_str(), p.x,
                              p.y, p.z);
                line += buffer;
            }
            run.trace.push_back(line);
        };
        LooseRigidbodyRunnerController& runner = world.runner();
        // Directions with their seconds, where zero means the joystick is released. 12 + 2 + 1 + 6
        // makes 21 s and so 21 trace lines.
        const std::vector<std::pair<Vector3, int>> script = {
            {Vector3(0, 0, 0), 12}, {Vector3(1, 0, 1), 2}, {Vector3(0, 0, -1), 1}, {Vector3(0, 0, 0), 6}};
        for (const auto& [direction, seconds] : script) {
            if (direction.sqrMagnitude() > 0) {
                runner.JoystickStartUsing();
                runner.UpdateJoystickDirection(direction);
            } else {
                runner.JoystickStopUsing();
            }
            for (int s = 0; s < seconds; ++s) {
                frames.Seconds(1);
                traceSecond();
            }
        }
        // Flushed before reading, so that the file holds what the store had not yet written.
        world.platform().saveStore->Flush();
        run.saveFile = ReadFile(dataFolder / "SaveFile.json");
        run.log = log.AllMessages();
    }
    Eng::ProcessState::Reset();
    return run;
}

TEST(VisitorsDeterminismTest, TwoRunsWithTheSameSeedAndInputWriteTheSameSaveAndLog) {
    // Separate folders, so no run starts from the save of another.
    TestSupport::TempDir first, second, third;
    const RunRecord a = PlayOnce(26, first.path());
    const RunRecord b = PlayOnce(26, second.path());
    ASSERT_FALSE(a.saveFile.empty());
    // An entry such as "VisitorCharacter1 (0.00000, 0.00000, 0.50000) " takes 46 characters, so
    // the 60 asked for need more than one of them in the last second.
    ASSERT_GE(a.trace.back().size(), 3u * 20) << "visitors came in";
    EXPECT_EQ(a.saveFile, b.saveFile);
    EXPECT_EQ(a.log, b.log);
    EXPECT_EQ(a.trace, b.trace);

    const RunRecord c = PlayOnce(27, third.path());
    EXPECT_NE(a.trace, c.trace) << "another seed, other visitors' ways: the trace does show the draws";
}

}  // namespace
