/*
 * Checks which signals leave a room's hub for the scene's hub, and which dispatches of the scene
 * come down into the rooms. A signal class can be marked in a room's hub to go up to its parent;
 * unmarked classes stay in the room. A table of probes dispatches one class at a time from a
 * chosen hub and records which of three hubs heard it. The last test does the same for an
 * installer that marks one class more.
 */
#include "idle_arcade/installers/room/RoomInstaller.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/views/rooms/Room.h"
#include "signals_toolkit/signals/SignalHub.h"
#include "tests/idle_arcade/support/WorldFixture.h"

namespace IdleArcadeHubTest {

using namespace OrvikSDK::Modules::IdleArcade;
using OrvikSignals::SignalHub;

// A room of a game that needs one more class at the scene, as the game's processing rooms do.
class MarkingRoomInstaller : public RoomInstaller {
protected:
    void BindSignalHubInternal(SignalHub& roomContextHub) override {
        // The mark is set for this one class in this one hub; other classes and other rooms keep
        // their own setting.
        roomContextHub.Get<IASgnl::VisitorSignals::Interact>()->dispatchToParent(true);
    }
};
ENG_REGISTER_TYPE(MarkingRoomInstaller);

class RoomHubForwardingTest : public IdleArcadeTest::WorldFixture {
protected:
    SignalHub& sceneHub() { return *world->sceneContainer().Resolve<SignalHub>(); }
    SignalHub& hubOf(const char* roomId) { return *world->room(roomId)->hub; }
};

// Which of the hubs a dispatch of S reaches.
struct Reached {
    bool scene = false, roomA = false, roomB = false;
    // EXPECT_EQ needs the equality to compare two results, and the stream operator below lets it
    // print them readably when they differ.
    friend bool operator==(const Reached&, const Reached&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Reached& r) {
        return out << "{scene " << r.scene << ", RoomA " << r.roomA << ", RoomB " << r.roomB << "}";
    }
};

// The signal class S is named by the caller, while the argument types are deduced. Wrapping the
// lambda in one std::function type lets probes of different signals share a table.
template <class S, class... A>
std::function<Reached(SignalHub&, SignalHub&, SignalHub&, SignalHub&)> Probe(A... args) {
    // Copies the arguments, since the probe runs long after Probe has returned.
    return [=](SignalHub& from, SignalHub& scene, SignalHub& a, SignalHub& b) {
        Reached reached;
        scene.Get<S>()->On([&](auto...) { reached.scene = true; });
        a.Get<S>()->On([&](auto...) { reached.roomA = true; });
        b.Get<S>()->On([&](auto...) { reached.roomB = true; });
        // from may be the same hub as one of the three listened to, so a hub is expected to hear
        // its own dispatch.
        from.Get<S>()->Dispatch(args...);
        return reached;
    };
}

TEST_F(RoomHubForwardingTest, EachRoomHasItsOwnHubNamedAfterItsObjectBelowTheSceneHub) {
    EXPECT_EQ(hubOf("RoomA").id(), "RoomA");
    EXPECT_EQ(hubOf("RoomA").parent(), &sceneHub());
    EXPECT_EQ(hubOf("RoomB").id(), "RoomB") << "a closed room has its hub from the start";
    EXPECT_EQ(hubOf("RoomB").parent(), &sceneHub());
    auto* roomContext = world->room("RoomA")->GetComponent<Eng::Di::SceneObjectContext>();
    // The same type is bound twice in a room: with the id "Scene" it gives the parent hub, without
    // an id the room's own.
    EXPECT_EQ(roomContext->GetContainer()->Resolve<SignalHub>("Scene"), &sceneHub());
    EXPECT_EQ(roomContext->GetContainer()->Resolve<SignalHub>(), &hubOf("RoomA"));
}

TEST_F(RoomHubForwardingTest, ARoomForwardsOnlyItsMarkedSignalsToTheSceneAndTheSceneReachesEveryRoom) {
    using S = IASgnl;
    struct Case {
        const char* name;
        const char* from;  // a room id, or "scene"
        std::function<Reached(SignalHub&, SignalHub&, SignalHub&, SignalHub&)> probe;
        Reached reached;
    };
    // A mark works in both directions. ChangeRoom from RoomA reaches the scene but not RoomB, and
    // from the scene it reaches no room, because both rooms mark it. Max is unmarked: from RoomA
    // it stays there, from the scene it reaches both rooms.
    const std::vector<Case> cases = {
        // Marked in every room: the scene hears it, and no other room (it marks the class too).
        {"storage interact", "RoomA", Probe<S::ProductStorageSignals::Interact>(nullptr, nullptr), {true, true, false}},
        {"storage stop", "RoomA", Probe<S::ProductStorageSignals::StopInteraction>(nullptr, nullptr), {true, true, false}},
        {"change room", "RoomA", Probe<S::MainCharacterSignals::ChangeRoom>(nullptr), {true, true, false}},
        // Room traffic stays in the room.
        {"visitor spawn", "RoomA", Probe<S::VisitorSignals::Spawn>(nullptr), {false, true, false}},
        {"visitor interact", "RoomA", Probe<S::VisitorSignals::Interact>(nullptr, nullptr), {false, true, false}},
        {"max", "RoomA", Probe<S::Misc::Max>(Eng::Vector3(1, 0, 2)), {false, true, false}},
        {"room activate", "RoomB", Probe<S::RoomSignals::Activate>(nullptr), {false, false, true}},
        // The scene's dispatches reach every room where the class is not marked.
        {"no money", "scene", Probe<S::Misc::NoMoney>(), {true, true, true}},
        {"paying run", "scene", Probe<S::GraduallyPayingSignals::Run>(), {true, true, true}},
        {"max from a character", "scene", Probe<S::Misc::Max>(Eng::Vector3()), {true, true, true}},
        {"change room from the scene", "scene", Probe<S::MainCharacterSignals::ChangeRoom>(nullptr), {true, false, false}},
    };
    for (const Case& c : cases) {
        // Converted to std::string because comparing two const char pointers would compare
        // addresses, not text.
        SignalHub& from = std::string(c.from) == "scene" ? sceneHub() : hubOf(c.from);
        // All four parameters have the same type, so the compiler would not notice a wrong order:
        // the sender first, then the scene, RoomA and RoomB.
        EXPECT_EQ(c.probe(from, sceneHub(), hubOf("RoomA"), hubOf("RoomB")), c.reached) << c.name;
    }
}

TEST_F(RoomHubForwardingTest, AGameRoomInstallerMarksMoreClassesBeforeTheHubIsBound) {
    Eng::SceneObject* prefab = Eng::Assets::LoadTemplate("tests/idle_arcade/templates/MarkingRoom");
    ASSERT_NE(prefab, nullptr);
    // Created through the scene's container and under the Rooms object, like a room of the level;
    // the name given here becomes the id of its hub.
    Eng::SceneObject* instance =
        world->sceneContainer().InstantiatePrefab(*prefab, world->Find("Rooms")->transform(), "Hall");
    SignalHub& hall = *instance->GetComponent<Room>()->hub;
    EXPECT_EQ(hall.id(), "Hall");
    bool scene = false;
    sceneHub().Get<IASgnl::VisitorSignals::Interact>()->On([&](auto...) { scene = true; });
    // The listener ignores its arguments, so null pointers will do.
    hall.Get<IASgnl::VisitorSignals::Interact>()->Dispatch(nullptr, nullptr);
    EXPECT_TRUE(scene);
    scene = false;
    // The counterpart: Spawn is not marked by the installer, so marking Interact must not have
    // opened the hub for it as well.
    sceneHub().Get<IASgnl::VisitorSignals::Spawn>()->On([&](auto...) { scene = true; });
    hall.Get<IASgnl::VisitorSignals::Spawn>()->Dispatch(nullptr);
    EXPECT_FALSE(scene);
}

}  // namespace IdleArcadeHubTest
