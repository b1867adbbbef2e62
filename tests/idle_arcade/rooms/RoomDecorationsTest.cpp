/*
 * Checks decorations that appear or disappear depending on which rooms are open. The fixture loads
 * a set of them, injects them and keeps them by name; tests then change the room save data and
 * validate them all against it. Validation can switch a decoration at once or animate the change,
 * and the animated case is followed through time by running frames. Nothing here reacts to a room
 * opening by itself, so ValidateAll has to follow each change.
 */
#include "idle_arcade/views/rooms/RoomAroundDecorValidator.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/SaveStore.h"
#include "idle_arcade/saves/RoomsSaveData.h"
#include "tests/idle_arcade/support/IdleArcadeWorld.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;
using Eng::Vector3;

// Decorations at x = 0, 1, 2 ... with one condition list each (RoomA is open at start, RoomB is not).
class RoomDecorationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        IdleArcadeTest::MountTestAssets();
        Eng::SceneObject* root = Eng::Instantiate(Eng::Assets::LoadTemplate("tests/idle_arcade/templates/Decorations"));
        // Inactive objects are included, so a decoration that starts hidden is collected too.
        for (RoomAroundDecorValidator* d : root->GetComponentsInChildren<RoomAroundDecorValidator>(true)) {
            container.Inject(*d);  // the scene injects them; they remember where they stand
            // Names serve as keys, so they must be unique in the template; a repeated name would
            // replace the earlier entry.
            decorations[d->name()] = d;
        }
    }
    void ValidateAll(bool animate) {
        for (auto& [name, d] : decorations) d->Validate(*rooms.value(), animate);
    }
    // An unknown name throws, so a misspelt one fails the test and is not taken for a hidden
    // decoration.
    bool Shown(const std::string& name) { return decorations.at(name)->sceneObject()->activeSelf(); }

    TestSupport::TempDir dir;
    Eng::Engine engine;
    Eng::Di::Container container;
    // Built from dir's path, so dir must stay declared above it.
    RoomsSaveData rooms{std::make_shared<Eng::SaveStore>(Eng::SaveStoreOptions{dir.path()})};
    std::map<std::string, RoomAroundDecorValidator*> decorations;
    TestSupport::FrameDriver frames{0.02};
};

TEST_F(RoomDecorationsTest, ADecorationIsShownExactlyWhileAllItsConditionsHold) {
    const std::map<std::string, std::pair<bool, bool>> shown = {
        // name: {RoomB closed, RoomB open}
        {"Always", {true, true}},         {"Never", {false, false}},        {"WhileBClosed", {true, false}},
        {"WhileBOpen", {false, true}},    {"WhileAOpen", {true, true}},     {"WhileBothOpen", {false, true}},
    };
    ValidateAll(false);
    for (const auto& [name, expected] : shown) {
        EXPECT_EQ(Shown(name), expected.first) << name << " while RoomB is closed";
        EXPECT_EQ(decorations.at(name)->isActive(), expected.first) << name;
    }
    rooms.value()->SetRoomActive("RoomB");
    ValidateAll(false);
    for (const auto& [name, expected] : shown) EXPECT_EQ(Shown(name), expected.second) << name << " with RoomB open";
}

TEST_F(RoomDecorationsTest, OpeningARoomDropsInWhatAppearsAndSlidesAwayWhatGoes) {
    // Sets the state for a closed RoomB without animation, so that the animated call below has
    // just the changes caused by opening it to show.
    ValidateAll(false);
    rooms.value()->SetRoomActive("RoomB");
    ValidateAll(true);
    RoomAroundDecorValidator* appearing = decorations.at("WhileBOpen");
    RoomAroundDecorValidator* going = decorations.at("WhileBClosed");
    EXPECT_TRUE(appearing->sceneObject()->activeSelf());
    // The new decoration starts 10 above its place at (3, 0, 0) in the same call, before any frame
    // has run.
    EXPECT_TRUE(TestSupport::Near(appearing->transform()->position(), Vector3(3, 10, 0)));
    // The one that goes is still active at 0.5 s and hidden by 0.7 s, having ended 3 below its
    // place. The dropping one is back at height 0 by 1.1 s.
    frames.Seconds(0.5);
    EXPECT_TRUE(going->sceneObject()->activeSelf()) << "still sliding";
    frames.Seconds(0.2);
    EXPECT_FALSE(going->sceneObject()->activeSelf());
    EXPECT_TRUE(TestSupport::Near(going->transform()->position(), Vector3(2, -3, 0)));
    frames.Seconds(0.4);
    EXPECT_TRUE(TestSupport::Near(appearing->transform()->position(), Vector3(3, 0, 0)));

    // An animated validation that changes nothing starts nothing.
    ValidateAll(true);
    // No frame is needed here: a drop that started again would have put it at height 10 straight
    // away.
    EXPECT_TRUE(TestSupport::Near(appearing->transform()->position(), Vector3(3, 0, 0)));
}

TEST_F(RoomDecorationsTest, ADisabledDecorationIsLeftAsItIs) {
    ValidateAll(false);
    // It was hidden while RoomB was closed. Once disabled it ignores validation, so neither the
    // object nor isActive follows when the condition comes true.
    decorations.at("WhileBOpen")->SetEnabled(false);
    rooms.value()->SetRoomActive("RoomB");
    ValidateAll(false);
    EXPECT_FALSE(Shown("WhileBOpen"));
    EXPECT_FALSE(decorations.at("WhileBOpen")->isActive());
}

}  // namespace
