/*
 * Checks which interact items survive the room filter that stands between the player's sensor and
 * their use. The first test passes lists straight to the validator from the player's container,
 * the second goes the whole way through a run, a stop and a fill, and the last builds a validator
 * by hand to read its error. Rooms are assigned through SetRoom on the participant components of
 * the player and the items.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "idle_arcade/controllers/character/MainCharacterInteractionValidateController.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "idle_arcade/views/rooms/Room.h"
#include "idle_arcade/views/rooms/RoomParticipant.h"
#include "tests/idle_arcade/support/TestInteractItem.h"
#include "tests/idle_arcade/support/WorldFixture.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;
using IdleArcadeTest::TestInteractItem;

class SameRoomValidatorTest : public IdleArcadeTest::WorldFixture {
protected:
    // An empty id means no room and gives null, so the world is not asked for a room named "".
    Room* RoomOf(const std::string& id) const { return id.empty() ? nullptr : world->room(id); }
};

TEST_F(SameRoomValidatorTest, ItemsOfAnotherRoomAreDroppedAndItemsOfNoRoomStay) {
    auto* validator = world->playerContainer().Resolve<MainCharacterInteractionValidateController>();
    auto* own = world->player().GetComponent<TriggerOnRoomParticipant>();
    struct Case {
        const char* player;  // room ids, "" for none
        bool itemHasParticipant;
        const char* item;
        bool kept;
    };
    // Having no participant differs from having one in no room: with the player in RoomA the first
    // item stays and the second is dropped. When the player is in no room either, null matches
    // null and the item stays.
    const std::vector<Case> cases = {
        {"RoomA", false, "", true}, {"RoomA", true, "RoomA", true}, {"RoomA", true, "RoomB", false},
        {"RoomA", true, "", false}, {"", true, "", true},           {"", true, "RoomA", false},
        {"", false, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.player) + " / " + c.item + (c.itemHasParticipant ? "" : " without participant"));
        TestInteractItem& item = TestInteractItem::Make("Item", Eng::Vector3(0, 20, 0));
        if (c.itemHasParticipant) item.sceneObject()->AddComponent<TriggerOnRoomParticipant>()->SetRoom(RoomOf(c.item));
        own->SetRoom(RoomOf(c.player));
        // ValidateItems edits the vector in place, so its size afterwards is the verdict: 1 if the
        // item was kept, 0 if dropped.
        std::vector<InteractItem*> items{&item};
        validator->ValidateItems(items);
        EXPECT_EQ(items.size(), c.kept ? 1u : 0u);
        Eng::Object::Destroy(item.sceneObject());
    }
}

TEST_F(SameRoomValidatorTest, ThePlayerDoesNotUseAStorageOfTheNextRoomInItsReach) {
    world->player().rigidbody()->useGravity = false;
    TestInteractItem& here = TestInteractItem::Make("Here", Eng::Vector3(0, 20, 0));
    TestInteractItem& there = TestInteractItem::Make("There", Eng::Vector3(0, 20, 0));
    here.SetUp(0.3f, false, false, false);
    there.SetUp(0.3f, false, false, false);
    // Only this item gets a participant. The other has none, so the filter keeps it whatever room
    // the player is in.
    there.sceneObject()->AddComponent<TriggerOnRoomParticipant>()->SetRoom(world->room("RoomB"));
    world->player().Moving(1);
    here.transform()->SetPosition(Eng::Vector3(0.8f, 0, 2.5f));
    there.transform()->SetPosition(Eng::Vector3(-0.8f, 0, 2.5f));
    frames(2);
    world->player().Moving(0);
    frames.Seconds(1);
    EXPECT_EQ(here.interacts, 1);
    EXPECT_EQ(there.interacts, 0);
}

TEST_F(SameRoomValidatorTest, APlayerWithoutARoomParticipantIsReported) {
    Eng::LogCapture log;
    Eng::SceneObject* object = Eng::SceneObject::Create("Stranger");
    // Built without a container, so mainCharacter has to be set before Construct, which reports
    // the missing participant.
    MainCharacterInteractionValidateController validator;
    validator.mainCharacter = object->AddComponent<MainCharacterView>();
    validator.Construct();
    EXPECT_EQ(log.Messages(Eng::LogType::Error),
              std::vector<std::string>{"Main Character's RoomParticipant can't be null."});
}

}  // namespace
