/*
 * Pins down what each dependency container holds and the order in which a scene starts. The first
 * test dumps the bindings of the project, the scene, a room and the player as lines of text and
 * compares them with expected lists. The second unloads the scene, loads it again and writes down
 * what it observes at each signal, so that the resulting list of strings shows the sequence. A
 * binding that is added, moved or made lazy inside a compared stretch changes the dump, and the
 * expected list has to change with it.
 */
#include "idle_arcade/installers/scene/IdleArcadeSceneInstaller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/di/Context.h"
#include "game_framework/levels/Level.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/statemachine/State.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "idle_arcade/views/rooms/Room.h"
#include "signals_toolkit/signals/SignalHub.h"
#include "tests/idle_arcade/support/WorldFixture.h"
#include "tests/support/BindingDump.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;
using OrvikCore::Game::OCSgnl;

class ModuleInstallersTest : public IdleArcadeTest::WorldFixture {
protected:
    // The object must carry a SceneObjectContext, since the component is used without a check.
    static std::vector<std::string> ContextOf(const Eng::Component& on) {
        return TestSupport::DumpBindings(*on.GetComponent<Eng::Di::SceneObjectContext>()->GetContainer());
    }
    // The lines of `all` from the first that starts with `from`, `count` of them.
    static std::vector<std::string> Slice(const std::vector<std::string>& all, const std::string& from, std::size_t count) {
        // rfind with position 0 can match only at the very start, so this is a prefix test;
        // "RoomsList" finds "RoomsList as RoomsList single lazy". If several lines share the
        // prefix, the first one counts.
        auto first = std::find_if(all.begin(), all.end(), [&](const std::string& s) { return s.rfind(from, 0) == 0; });
        // An empty result makes the comparison fail and print the whole expected list.
        if (first == all.end()) return {};
        // Cut off at the end of the dump: asking for 12 lines when 5 are left gives 5.
        return {first, first + static_cast<long>(std::min<std::size_t>(count, all.end() - first))};
    }
};

// Binding order is creation order: each context holds what the module's installer of that context
// lists, in its order, after what the framework's installers bound there.
TEST_F(ModuleInstallersTest, EachContextHoldsTheModulesBindingsInTheirOrder) {
    const std::vector<std::string> project = TestSupport::DumpBindings(*Eng::Di::ProjectContext::Instance().GetContainer());
    // Only the last line is compared, so the framework's bindings before it may change freely.
    EXPECT_EQ(project.back(), "RoomsSaveData as RoomsSaveData single eager");

    // A line gives the bound class, the types it can be resolved as, an id in brackets if it has
    // one, whether it is a single or a given instance, and whether it is eager or lazy. The count
    // must equal the number of lines expected, here 12.
    EXPECT_EQ(Slice(TestSupport::DumpBindings(world->sceneContainer()), "RoomsList", 12),
              (std::vector<std::string>{
                  "RoomsList as RoomsList single lazy",
                  "GridGraph as GridGraph single lazy",
                  "RoomOpeningSpot as RoomOpeningSpot instance lazy",
                  "ButtonDropAll as ButtonDropAll single lazy",
                  "DropAllController as DropAllController, IInitializable single eager",
                  "InteractorCharactersCollection as InteractorCharactersCollection single eager",
                  "GraduallyPayingController as GraduallyPayingController single eager",
                  "PathGraphValidateController as PathGraphValidateController, IInitializable single eager",
                  "PopUpSpawnerController as PopUpSpawnerController single eager",
                  "RoomsOpeningController as RoomsOpeningController, IInitializable single eager",
                  "IAPopUpRunController as IAPopUpRunController single eager",
                  "DefaultPaymentProvider as IPaymentProvider single lazy",
              }));

    // A second stretch of the same container; what lies between it and the first is not compared.
    EXPECT_EQ(Slice(TestSupport::DumpBindings(world->sceneContainer()), "ProductsPanel", 5),
              (std::vector<std::string>{
                  "ProductsPanel as ProductsPanel single lazy",
                  "ProductsModel as ProductsModel single eager",
                  "ProductsController as ProductsController single eager",
                  "ProductOrderController as ProductOrderController single eager",
                  "ProductsAcceptController as ProductsAcceptController single eager",
              }));

    // The whole container is compared here, not a slice, so one more binding anywhere in the room
    // fails the test. Of the two SignalHub lines, the one with the id is the scene's hub and the
    // other is the room's own.
    EXPECT_EQ(ContextOf(*world->room("RoomA")),
              (std::vector<std::string>{
                  "Room as Room instance lazy",
                  "SceneObjectContextSwitchableTunnel as SceneObjectContextSwitchableTunnel, IDisposable single eager",
                  "RoomSensorController as RoomSensorController single eager",
                  "ProductStorageCollection as ProductStorageCollection, IDisposable single eager",
                  "SignalHub as SignalHub [Scene] instance lazy",
                  "SignalHub as SignalHub instance lazy",
                  // The test level's own room installer: room B's opening condition.
                  "TestConditionRosProvider as ConditionRosProvider, TestConditionRosProvider single eager",
              }));

    // Some entries are split over two literals, which the compiler joins into one string: the
    // space at the end of the first part belongs to the expected line, and a comma between the
    // parts would make two entries of it.
    EXPECT_EQ(ContextOf(world->player()),
              (std::vector<std::string>{
                  "MainCharacterView as InteractorCharacterView, MainCharacterView, ILooseRigidbodyRunner instance lazy",
                  "LayOnShoulderVisitorsStackingCarrier as LayOnShoulderVisitorsStackingCarrier instance lazy",
                  "LayOnShoulderVisitorsStackingController as VisitorsStackingController, IInteractionValidator "
                  "single eager",
                  "VisitorsStackingsCollection as VisitorsStackingsCollection single eager",
                  "ProductsCarrier as ProductsCarrier instance lazy",
                  "ProductsCarriersController as ProductsCarriersController single eager",
                  "InteractorCharacterModel as InteractorCharacterModel single eager",
                  "InteractionController as InteractionController single eager",
                  "SceneObjectContextSwitchableTunnel as SceneObjectContextSwitchableTunnel, IDisposable single eager",
                  "MainCharacterInteractionValidateController as MainCharacterInteractionValidateController, "
                  "IInteractionValidator single eager",
                  "MainCharacterRoomSpawnController as MainCharacterRoomSpawnController, IInitializable single eager",
                  "LooseRigidbodyRunnerController as LooseRigidbodyRunnerController, ISwitchableByState, "
                  "IFixedTickable single eager",
                  "MainCharacterLooseRunnerSpeedController as MainCharacterLooseRunnerSpeedController, "
                  "ILooseRunnerSpeedController single eager",
              }));
}

// At start the order-0 services run first (the state machine enters Start), then the rooms open
// (1000), then the level is ready (10000), and only then the player is put into its room, by its
// own context, which starts after the scene's.
TEST_F(ModuleInstallersTest, AtStartTheRoomsOpenAfterTheSceneServicesAndThePlayerIsPlacedAfterTheLevelIsReady) {
    // Each entry describes the state at the moment it is added, so the list shows both the order
    // of events and what was true at each.
    std::vector<std::string> road;
    auto roomA = [&] {
        // Looked up at every call, because the scene is loaded anew during the test; a room that
        // is not there yet counts as closed.
        Room* a = world->room("RoomA");
        return std::string(a && a->isActive() ? "RoomA open" : "RoomA closed");
    };
    auto player = [&] {
        // (0, 0, 2) is the player's place in the level before the spawn controller moves it, so
        // any other position means that it has been put into its room.
        return TestSupport::Near(world->player().transform()->position(), Eng::Vector3(0, 0, 2), 1e-3f)
                   ? std::string("player where the level put it")
                   : std::string("player moved");
    };
    // The fixture's scene has already started, so it is unloaded to let the next load be watched
    // from its beginning.
    world->UnloadScene();
    // Registered before LoadScene, or the run would be missed. The event is static and outlives
    // the test, while the listener refers to locals; Once limits it to a single run.
    OrvikCore::Game::LevelManager::onLevelRun.Once([&](OrvikCore::Game::Level*) {
        // The hub belongs to the newly loaded scene, so it can be resolved only from inside this
        // callback, which still comes early enough to hear the switch to Start.
        auto* hub = world->sceneContainer().Resolve<OrvikSignals::SignalHub>();
        hub->Get<OCSgnl::StateMachineSignals::Switch>()->On([&](OrvikCore::Game::State* s) {
            road.push_back(s->id() + ": " + roomA());
        });
        hub->Get<OCSgnl::LevelSignals::Ready>()->On([&](OrvikCore::Game::Level* level) {
            road.push_back("Ready: " + roomA() + ", stage " + level->currentStage()->id() + ", " + player());
        });
    });
    world->LoadScene();
    ASSERT_TRUE(frames.Until([&] { return world->Ready(); }));
    // One more frame lets the player's own context start, which is when the player is moved.
    frames(1);
    road.push_back("then: " + player());
    // Compared as a whole: a second Ready or a further state switch would add an entry and fail
    // the test.
    EXPECT_EQ(road, (std::vector<std::string>{
                        "Start: RoomA closed",
                        "Ready: RoomA open, stage RoomA, player where the level put it",
                        "then: player moved",
                    }));
}

}  // namespace
