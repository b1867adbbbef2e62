#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "tests/idle_arcade/support/IdleArcadeWorld.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/TestSupport.h"

namespace IdleArcadeTest {

// A test with the module's test world: loaded and ready at the start; Restart plays a new start of
// the program over the same save folder.
class WorldFixture : public ::testing::Test {
protected:
    static constexpr double kStep = 0.02;

    void SetUp() override { Start(); }
    // The level the world runs.
    virtual std::string LevelKey() const { return World::kLevel; }

    void Start() {
        engine = std::make_unique<Eng::Engine>();
        world = std::make_unique<World>(data.path(), LevelKey());
        world->LoadScene();
        ASSERT_TRUE(frames.Until([this] { return world->Ready(); })) << "the test level did not start";
    }
    void Restart() {
        world.reset();
        engine.reset();
        Eng::ProcessState::Reset();
        Start();
    }
    void Reload() {
        world->UnloadScene();
        world->LoadScene();
        ASSERT_TRUE(frames.Until([this] { return world->Ready(); })) << "the test level did not start again";
    }

    TestSupport::TempDir data;
    std::unique_ptr<Eng::Engine> engine;
    std::unique_ptr<World> world;
    TestSupport::FrameDriver frames{kStep};
};

}  // namespace IdleArcadeTest
