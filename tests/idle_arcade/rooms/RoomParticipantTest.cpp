#include "idle_arcade/views/rooms/RoomParticipant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "idle_arcade/controllers/scene/RoomsOpeningController.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "idle_arcade/views/rooms/Room.h"
#include "signals_toolkit/signals/SignalHub.h"
#include "tests/idle_arcade/support/WorldFixture.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;
using Eng::Vector3;

std::string IdOf(Room* room) { return room ? room->id() : "none"; }

// The rooms' sensors move the player's participant between rooms; the sensors of RoomA and RoomB
// overlap at the doorway (z 9.5 to 10.5).
class RoomParticipantTest : public IdleArcadeTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        world->roomsOpening().SetRoomActive(*world->room("RoomB")->dataConfig());
        frames.Seconds(1.1);
        participant = world->player().GetComponent<TriggerOnRoomParticipant>();
        participant->onChange.On([this](Room* room) { changes.push_back(IdOf(room)); });
        world->sceneContainer().Resolve<OrvikSignals::SignalHub>()->Get<IASgnl::MainCharacterSignals::ChangeRoom>()->On(
            [this](Room* room) { entries.push_back(IdOf(room)); });
        world->player().rigidbody()->useGravity = false;  // it hovers where it is put
    }
    void PutPlayer(const Vector3& position) {
        world->player().transform()->SetPosition(position);
        frames(2);
    }

    TriggerOnRoomParticipant* participant = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> entries;
};

TEST_F(RoomParticipantTest, APlayerWalkingThroughOverlappingSensorsBelongsToTheRoomItEnteredLast) {
    ASSERT_EQ(IdOf(participant->room()), "RoomA");
    PutPlayer(Vector3(0, 0, 10));  // the doorway: inside both sensors
    EXPECT_EQ(IdOf(participant->room()), "RoomB");
    EXPECT_EQ(changes, std::vector<std::string>{"RoomB"});
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back(), "RoomB");

    PutPlayer(Vector3(0, 0, 15));  // out of RoomA's sensor
    EXPECT_EQ(IdOf(participant->room()), "RoomB") << "leaving the previous room keeps the new one";
    EXPECT_EQ(changes.size(), 1u);

    PutPlayer(Vector3(0, 10, 15));  // above every sensor
    EXPECT_EQ(participant->room(), nullptr);
    EXPECT_EQ(changes, (std::vector<std::string>{"RoomB", "none"}));
}

TEST_F(RoomParticipantTest, EveryEntryIntoARoomIsAnnouncedAndOnlyRealChangesAreSignalled) {
    PutPlayer(Vector3(0, 0, 10));
    const std::size_t perEntry = entries.size();  // one for each of the player's colliders
    ASSERT_GT(perEntry, 0u);
    PutPlayer(Vector3(0, 0, 15));

    // Back into the doorway: it enters RoomA again while it is still inside RoomB.
    PutPlayer(Vector3(0, 0, 10));
    EXPECT_EQ(entries.size(), 2 * perEntry);
    EXPECT_EQ(entries.back(), "RoomA");
    EXPECT_EQ(IdOf(participant->room()), "RoomA");

    // Out of both, then into RoomB again.
    PutPlayer(Vector3(0, 10, 15));
    PutPlayer(Vector3(0, 0, 15));
    EXPECT_EQ(entries.size(), 3 * perEntry);
    EXPECT_EQ(entries.back(), "RoomB");
    EXPECT_EQ(changes, (std::vector<std::string>{"RoomB", "RoomA", "none", "RoomB"}));
}

TEST_F(RoomParticipantTest, SetRoomSignalsOnlyAChangeAndResetRoomClearsOnlyItsOwnRoom) {
    Room* a = world->room("RoomA");
    Room* b = world->room("RoomB");
    changes.clear();
    participant->SetRoom(a);
    participant->SetRoom(a);
    participant->ResetRoom(b);
    EXPECT_EQ(participant->room(), a);
    participant->ResetRoom(a);
    EXPECT_EQ(participant->room(), nullptr);
    EXPECT_EQ(changes, std::vector<std::string>{"none"}) << "it already was in RoomA";
}

}  // namespace
