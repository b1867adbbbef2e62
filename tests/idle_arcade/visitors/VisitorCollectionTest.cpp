/*
 * Runs a visitor collection on a bare engine, without a level: what it lists, what removal does to
 * a visitor's view and wait spot, and how a visitor keeps a single stored routine. The fixture
 * wires the collection to a signal hub by hand and adds one routine host and one wait spot. The
 * tests create visitors through the collection and then drive them directly. Destruction, walks
 * and tweens take effect as frames pass, so the frame driver is stepped before those results are
 * checked, while refusals are read back from captured error messages.
 */
#include "idle_arcade/controllers/room/visitors/VisitorCollection.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game_framework/providers/EngineEventProvider.h"
#include "idle_arcade/models/VisitorCharacterModel.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/views/characters/VisitorCharacterView.h"
#include "idle_arcade/views/visitors/VisitorWaitSpot.h"
#include "signals_toolkit/signals/SignalHub.h"
#include "tests/support/FrameDriver.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;

class VisitorCollectionTest : public ::testing::Test {
protected:
    // The hub is assigned before Construct(), which takes no arguments and so has to find it in
    // the field. Host and spot sit on scene objects of their own, so destroying a visitor's object
    // leaves both in place.
    void SetUp() override {
        collection.hub = &hub;
        collection.Construct();
        host = Eng::SceneObject::Create("Host")->AddComponent<OrvikCore::Game::EngineEventProvider>();
        spot = Eng::SceneObject::Create("Spot")->AddComponent<VisitorWaitSpot>();
    }
    VisitorCharacterModel* NewVisitor(const std::string& name) {
        return collection.CreateModel(Eng::SceneObject::Create(name)->AddComponent<VisitorCharacterView>());
    }
    // Sets both directions of the claim. The spot needs its visitor to count as taken, and the
    // visitor needs its spot to know what to free on removal.
    void Claim(VisitorCharacterModel* visitor) {
        spot->visitorModel = visitor;
        visitor->waitSpot = spot;
    }
    // Walks the visitor forward every frame for as long as it runs.
    Eng::Routine Walk(VisitorCharacterModel* visitor) {
        // The loop has no exit, so it runs until something stops it. The wait comes before the
        // move, so starting the routine changes nothing yet: after 3 frames steps is 3.
        for (;;) {
            co_await Eng::WaitForNextFrame();
            Eng::Transform* t = visitor->view->transform();
            t->SetPosition(t->position() + Eng::Vector3(0, 0, 1));
            ++steps;
        }
    }

    // Declared first, so it is built before the members below and destroyed after them.
    Eng::Engine engine;
    // Frames of 0.02 s, so 50 of them make a second.
    TestSupport::FrameDriver frames{0.02};
    OrvikSignals::SignalHub hub{"Hall"};
    VisitorCollection collection;
    OrvikCore::Game::EngineEventProvider* host = nullptr;
    VisitorWaitSpot* spot = nullptr;
    // Counts the moves of Walk; once it stops growing, the routine no longer runs.
    int steps = 0;
};

TEST_F(VisitorCollectionTest, KeepsEveryVisitorAndTheWaitingOnesInCreationOrder) {
    VisitorCharacterModel* a = NewVisitor("A");
    VisitorCharacterModel* b = NewVisitor("B");
    VisitorCharacterModel* c = NewVisitor("C");
    EXPECT_EQ(collection.models, (std::vector{a, b, c}));
    EXPECT_EQ(a->collection, &collection);

    // The collection is not called here: it hears the signal through the hub, takes b out of
    // waiting and keeps it in models.
    hub.Get<IASgnl::VisitorSignals::AddedToProcessing>()->Dispatch(b);
    EXPECT_EQ(collection.waiting, (std::vector{a, c})) << "a visitor in processing no longer waits";
    EXPECT_EQ(collection.models, (std::vector{a, b, c}));
    EXPECT_EQ(collection.GetModelBy(b->view.Get()), b);
    EXPECT_TRUE(collection.Has(b));
    EXPECT_TRUE(collection.Has(b->view.Get()));

    VisitorCharacterView* stranger = Eng::SceneObject::Create("Stranger")->AddComponent<VisitorCharacterView>();
    EXPECT_EQ(collection.GetModelBy(stranger), nullptr);
    collection.Remove(stranger);
    EXPECT_EQ(collection.models.size(), 3u) << "a view the collection does not hold is ignored";
    // Destruction waits for the end of the frame, so the stranger's survival proves something only
    // after a frame has passed.
    frames();
    EXPECT_TRUE(stranger->sceneObject()) << "and not destroyed";
}

TEST_F(VisitorCollectionTest, RemovingAnIdleVisitorDestroysItsViewAndFreesItsSpot) {
    VisitorCharacterModel* visitor = NewVisitor("A");
    Claim(visitor);
    // Taken before the removal, so the last check needs nothing from the model. The reference
    // turns false once the view is destroyed, which a raw pointer could not show.
    Eng::Ref<VisitorCharacterView> view = visitor->view;

    collection.Remove(view.Get());
    EXPECT_TRUE(collection.models.empty());
    EXPECT_TRUE(collection.waiting.empty());
    EXPECT_TRUE(spot->IsFree());
    frames();
    EXPECT_FALSE(view) << "the view is destroyed at the end of the frame";
}

TEST_F(VisitorCollectionTest, OneStoredRoutineAtATime) {
    Eng::LogCapture log;
    VisitorCharacterModel* visitor = NewVisitor("VisitorCharacter1");
    const Eng::RoutineHandle first = visitor->StartActiveRoutine(*host, Walk(visitor));
    ASSERT_TRUE(first.IsRunning());
    EXPECT_EQ(visitor->activeRoutine(), first);

    // Two ways to store a second routine, both refused while the first one runs: the start gives
    // back an empty handle, and the setter on the next line keeps the stored one. Each logs the
    // same error, hence the doubled message in the expected list.
    EXPECT_TRUE(visitor->StartActiveRoutine(*host, Walk(visitor)).IsEmpty());
    visitor->activeRoutine(host->StartRoutine(Walk(visitor)));
    const std::string refused =
        "Trying to run coroutine. Impossible. Coroutine for VisitorCharacter1 is not stopped! "
        "Need to stop current before run another!";
    EXPECT_EQ(log.Messages(Eng::LogType::Error), (std::vector<std::string>{refused, refused}));
    EXPECT_EQ(visitor->activeRoutine(), first) << "the stored routine stays";

    visitor->activeRoutine({});
    EXPECT_FALSE(visitor->hasActiveRoutine()) << "setting none always clears";
}

// A routine runs up to its first wait before its handle is known: one that hands the visitor to
// the next routine right away (an entry walk of no length) must leave the next one stored.
TEST_F(VisitorCollectionTest, ARoutineThatHandsOverBeforeItsFirstWaitLeavesTheNextOneStored) {
    VisitorCharacterModel* visitor = NewVisitor("A");
    bool sawItselfStored = false;
    Eng::RoutineHandle next;
    // Has no wait, so its whole body runs inside the StartActiveRoutine call below, before that
    // call has a handle to store. It must clear itself before starting the walk, as a start is
    // refused while a routine is stored. A coroutine lambda reads its captures through the lambda
    // object, which therefore has to outlive the routine, as this named one does.
    auto handOver = [&]() -> Eng::Routine {
        sawItselfStored = visitor->hasActiveRoutine();
        visitor->activeRoutine({});
        next = visitor->StartActiveRoutine(*host, Walk(visitor));
        co_return;
    };
    visitor->StartActiveRoutine(*host, handOver());
    EXPECT_TRUE(sawItselfStored);
    ASSERT_TRUE(next.IsRunning());
    // Fails if the outer start, on returning, put its own finished handle over the one stored from
    // inside it.
    EXPECT_EQ(visitor->activeRoutine(), next);

    VisitorCharacterModel* other = NewVisitor("B");
    auto instant = []() -> Eng::Routine { co_return; };
    other->StartActiveRoutine(*host, instant());
    EXPECT_FALSE(other->hasActiveRoutine()) << "a routine that ended leaves nothing stored";
}

// Removing a visitor while its routine and a tween still run: the cleaning is refused (and says
// so), yet nothing drives the visitor any more.
TEST_F(VisitorCollectionTest, ARemovedVisitorIsNoLongerDrivenByItsRoutineOrItsTweens) {
    Eng::LogCapture log;
    VisitorCharacterModel* visitor = NewVisitor("VisitorCharacter7");
    Claim(visitor);
    visitor->StartActiveRoutine(*host, Walk(visitor));
    Eng::Transform* t = visitor->view->transform();
    bool tweenCompleted = false;
    // The tween carries the visitor as its id and needs 1 s, so it is far from done after the 3
    // frames (0.06 s) that pass before the removal.
    Eng::Tweens::Move(t, Eng::Vector3(5, 0, 0), 1.0f).SetId(visitor).OnComplete([&] { tweenCompleted = true; });
    frames(3);
    ASSERT_EQ(steps, 3);

    collection.Remove(visitor);
    EXPECT_EQ(log.Messages(Eng::LogType::Error),
              std::vector<std::string>{"Coroutine for VisitorCharacter7 is not stopped! Need to stop before clean model!"});
    EXPECT_FALSE(spot->IsFree()) << "a refused clean leaves the spot claimed";
    EXPECT_TRUE(collection.models.empty());
    // 60 frames are 1.2 s, longer than the tween's 1 s: a surviving tween would have completed by
    // now, and a surviving walk would have brought steps to 63.
    frames(60);
    EXPECT_EQ(steps, 3) << "the routine ended with its visitor";
    EXPECT_FALSE(tweenCompleted);
}

}  // namespace
