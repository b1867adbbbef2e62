/*
 * Opens rooms of a loaded level through the scene's opening controller, or directly on the room,
 * and checks what follows in the save file, the stage, the barrier and the player's place. Opening
 * RoomB takes effect in two steps: it is active, saved and set as the stage at once, but ready
 * only after it has dropped in. Tests that need a landed room therefore run 1.1 seconds of frames
 * first. Loading with RoomB already saved skips the drop, and the player then starts at that
 * room's spawn spot.
 */
#include "idle_arcade/controllers/scene/RoomsOpeningController.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "game_framework/levels/Level.h"
#include "game_framework/signals/OCSgnl.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "idle_arcade/views/rooms/Room.h"
#include "idle_arcade/views/rooms/RoomAroundDecorValidator.h"
#include "idle_arcade/views/rooms/RoomParticipant.h"
#include "signals_toolkit/signals/SignalHub.h"
#include "tests/idle_arcade/support/WorldFixture.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;
using Eng::Vector3;

class RoomsOpeningTest : public IdleArcadeTest::WorldFixture {
protected:
    Room* a() { return world->room("RoomA"); }
    Room* b() { return world->room("RoomB"); }
    Vector3 playerPosition() { return world->player().transform()->position(); }
    // Looks through the room's direct children only. Without a match the test is marked failed but
    // runs on with a default vector.
    static Vector3 spawnSpotOf(Room* room) {
        Eng::Transform* t = room->transform();
        for (int i = 0; i < t->childCount(); ++i)
            if (t->GetChild(i)->sceneObject()->name() == "SpawnSpot") return t->GetChild(i)->position();
        ADD_FAILURE() << "no spawn spot in " << room->name();
        return {};
    }
    Room* participantRoom() { return world->player().GetComponent<TriggerOnRoomParticipant>()->room(); }
    // Flushes first so that saves still held by the store reach the disk before the file is read.
    // With no file it gives a null value, on which contains() is false.
    nlohmann::json SaveFile() const {
        world->platform().saveStore->Flush();
        std::ifstream in(data.path() / "SaveFile.json");
        return in ? nlohmann::json::parse(in) : nlohmann::json();
    }
    void OpenB() { world->roomsOpening().SetRoomActive(*b()->dataConfig()); }
    // Puts the player into a room's inside, as walking there would.
    void Teleport(const Vector3& position) {
        world->player().transform()->SetPosition(position);
        // The room sensors need frames to notice the move before participantRoom() is read.
        frames(2);
    }
};

TEST_F(RoomsOpeningTest, AFreshSaveOpensOnlyTheStartRoomSetsItAsTheStageAndPutsThePlayerInIt) {
    EXPECT_TRUE(a()->isActive());
    EXPECT_TRUE(a()->isReady());
    EXPECT_FALSE(b()->isActive());
    EXPECT_FALSE(b()->sceneObject()->activeSelf());
    ASSERT_NE(world->level()->currentStage(), nullptr);
    EXPECT_EQ(world->level()->currentStage()->id(), "RoomA");
    EXPECT_FALSE(SaveFile().contains("Rooms")) << "nothing was bought";
    EXPECT_TRUE(world->Find("BarrierToB")->activeSelf()) << "the closed room's barrier stands";
    EXPECT_TRUE(TestSupport::Near(playerPosition(), spawnSpotOf(a()), 1e-3));
    EXPECT_EQ(participantRoom(), a());
}

TEST_F(RoomsOpeningTest, PayingARoomSavesItDropsItInWhereItStandsAndReachesItsStage) {
    int activated = 0;
    b()->hub->Get<IASgnl::RoomSignals::Activate>()->On([&](Room* room) {
        EXPECT_EQ(room, b());
        ++activated;
    });
    std::vector<std::string> stages;
    world->sceneContainer().Resolve<OrvikSignals::SignalHub>()->Get<OrvikCore::Game::OCSgnl::LevelSignals::ReachedStage>()->On(
        [&](OrvikCore::Game::Level* level) { stages.push_back(level->currentStage()->id()); });
    // Taken before opening, because the opening lifts the room by 10 at once.
    const Vector3 standing = b()->transform()->position();

    OpenB();
    // No frame has run since OpenB(), so the save, the active flag and the stage do not wait for
    // the landing.
    EXPECT_EQ(SaveFile()["Rooms"]["value"]["_active"], nlohmann::json({"RoomB"}));
    EXPECT_TRUE(b()->isActive());
    EXPECT_FALSE(b()->isReady());
    EXPECT_TRUE(TestSupport::Near(b()->transform()->position(), standing + Vector3(0, 10, 0), 1e-4));
    EXPECT_EQ(stages, std::vector<std::string>{"RoomB"});
    // The two waits bracket the landing: still falling at 0.9 seconds, landed and signalled once
    // at 1.1.
    frames.Seconds(0.9);
    EXPECT_FALSE(b()->isReady());
    EXPECT_EQ(activated, 0);
    frames.Seconds(0.2);
    EXPECT_TRUE(b()->isReady());
    EXPECT_EQ(activated, 1);
    EXPECT_TRUE(TestSupport::Near(b()->transform()->position(), standing, 1e-4));
    EXPECT_FALSE(world->Find("BarrierToB")->activeSelf()) << "the barrier has slid away";

    b()->Activate(true);  // an open room stays as it is
    frames.Seconds(1.1);
    EXPECT_EQ(activated, 1);
    EXPECT_TRUE(TestSupport::Near(b()->transform()->position(), standing, 1e-4));
}

TEST_F(RoomsOpeningTest, ADropInEndsWhereTheRoomStandsWhateverItsHeight) {
    for (const float height : {0.0f, 2.5f, -1.0f}) {
        // An open room ignores a further activation, so each height starts from a newly loaded,
        // closed one. For -1 the drop starts at 9 and ends at -1.
        Reload();
        b()->transform()->SetPosition(Vector3(0, height, 10));
        b()->Activate(true);
        EXPECT_NEAR(b()->transform()->position().y, height + 10, 1e-4) << height;
        frames.Seconds(1.1);
        EXPECT_TRUE(TestSupport::Near(b()->transform()->position(), Vector3(0, height, 10), 1e-4));
        EXPECT_TRUE(b()->isReady());
    }
}

TEST_F(RoomsOpeningTest, AfterARestartTheBoughtRoomIsOpenAtOnceAndThePlayerStartsWhereItWasLast) {
    OpenB();
    frames.Seconds(1.1);
    // Standing one unit off the spawn spot on x and z shows below that the room is remembered, not
    // the exact position.
    Teleport(spawnSpotOf(b()) + Vector3(1, 0, 1));
    ASSERT_EQ(participantRoom(), b());

    for (const bool restart : {false, true}) {
        if (restart) Restart();
        else Reload();
        EXPECT_TRUE(b()->isActive()) << restart;
        EXPECT_TRUE(b()->isReady()) << "no drop-in";
        EXPECT_EQ(world->level()->currentStage()->id(), "RoomB");
        EXPECT_FALSE(world->Find("BarrierToB")->activeSelf());
        EXPECT_TRUE(TestSupport::Near(playerPosition(), spawnSpotOf(b()), 1e-3));
        EXPECT_EQ(participantRoom(), b());
    }
}

TEST_F(RoomsOpeningTest, ASavedSpawnRoomThatIsNotOpenLeavesThePlayerWhereTheLevelPutsIt) {
    // Names RoomB as the last room without ever opening it, so the saved spawn room and the list
    // of open rooms disagree.
    world->platform().saveStore->Save<std::string>("MainCharacterRoomSpawnSpot", "RoomB");
    Reload();
    EXPECT_FALSE(b()->isActive());
    EXPECT_TRUE(TestSupport::Near(playerPosition(), Vector3(0, 0, 2), 1e-3)) << "the player's place in the level";
}

}  // namespace
