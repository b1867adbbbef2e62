#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "idle_arcade/controllers/character/LayOnShoulderVisitorsStackingController.h"
#include "idle_arcade/controllers/character/ProductsCarriersController.h"
#include "idle_arcade/controllers/character/VisitorsStackingsCollection.h"
#include "idle_arcade/controllers/scene/DropAllController.h"
#include "idle_arcade/models/InteractorCharacterModel.h"
#include "idle_arcade/views/carrying/LayOnShoulderVisitorsStackingCarrier.h"
#include "idle_arcade/views/carrying/MainCharacterHandsNarrowProductsCarrier.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "idle_arcade/views/characters/VisitorCharacterView.h"
#include "idle_arcade/views/products/ProductView.h"
#include "idle_arcade/views/visitors/VisitorInteractItem.h"
#include "idle_arcade/views/visitors/VisitorWaitSpot.h"
#include "tests/idle_arcade/support/TestInteractItem.h"
#include "tests/idle_arcade/visitors/VisitorsFixture.h"
#include "tests/support/CountingHaptics.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;
using Eng::Vector3;

// The player of the visitors level with a shoulder for three visitors. Its reach is switched off:
// the tests hand it the visitors, and those walking in again must not be picked up on the way.
class VisitorStackingTest : public IdleArcadeTest::VisitorsFixture {
protected:
    using Stacking = IASgnl::VisitorStackingSignals;

    void SetUp() override {
        VisitorsFixture::SetUp();
        world->player().rigidbody()->useGravity = false;
        world->player().surroundSensor()->SetEnabled(false);
        shoulder().hapticService = &haptics;
    }
    LayOnShoulderVisitorsStackingController& stack() const {
        return *dynamic_cast<LayOnShoulderVisitorsStackingController*>(
            world->playerContainer().Resolve<VisitorsStackingController>());
    }
    LayOnShoulderVisitorsStackingCarrier& shoulder() const {
        return *world->playerContainer().Resolve<LayOnShoulderVisitorsStackingCarrier>();
    }
    InteractorCharacterModel* me() const { return world->playerContainer().Resolve<InteractorCharacterModel>(); }
    OrvikSignals::SignalHub& sceneHub() const { return *world->sceneContainer().Resolve<OrvikSignals::SignalHub>(); }
    // A visitor made without its walk, standing at `at`.
    VisitorCharacterModel* NewVisitor(const Vector3& at = {0, 0, 3}) {
        VisitorCharacterModel* v = spawner().Spawn();
        v->view->transform()->SetPosition(at);
        return v;
    }
    // What the visitor's item reports when a character uses it, on the visitor's room hub.
    void PickUp(VisitorCharacterModel* v, InteractorCharacterModel* who = nullptr) {
        hallHub().Get<Visitors::Interact>()->Dispatch(who ? who : me(), v);
    }
    static std::string Name(const VisitorCharacterModel* v) { return v->view->sceneObject()->name(); }
    float ShoulderPose() const { return world->player().animator()->GetLayerWeight(1); }

    TestSupport::CountingHaptics haptics;
};

TEST_F(VisitorStackingTest, AVisitorItsOwnCharacterPicksUpIsStackedOnceAndItsSpotIsFreed) {
    Eng::LogCapture log;
    ASSERT_TRUE(frames.Until([&] { return Heard("ReachedWaitSpot VisitorCharacter1"); }, 1500));
    VisitorCharacterModel* v = visitor(0);
    Eng::Ref<VisitorWaitSpot> spot = v->waitSpot;
    int changes = 0, starts = 0;
    stack().onChange.On([&] { ++changes; });
    sceneHub().Get<Stacking::Start>()->On([&](VisitorCharacterModel*) { ++starts; });

    InteractorCharacterModel other;
    PickUp(v, &other);
    EXPECT_TRUE(stack().visitors().empty()) << "another character's pick-up";
    EXPECT_EQ(spot->visitorModel, v);

    PickUp(v);
    EXPECT_EQ(stack().visitors(), std::vector<VisitorCharacterModel*>{v});
    EXPECT_EQ(shoulder().visitors, std::vector<VisitorCharacterModel*>{v});
    EXPECT_EQ(v->stackingController, &stack());
    EXPECT_FALSE(v->waitSpot);
    EXPECT_EQ(spot->visitorModel, nullptr) << "the spot is free for the next visitor";
    EXPECT_EQ(v->view->transform()->parent(), shoulder().container());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(me()->visitorsStackingsCollection->visitorsCount(), 1);
    EXPECT_EQ(me()->visitorsStackingsCollection->GetLast(), v);
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());

    PickUp(v);
    EXPECT_EQ(log.Messages(Eng::LogType::Error), std::vector<std::string>{"Already in list"});
    EXPECT_EQ(stack().visitors().size(), 1u);
    EXPECT_EQ(changes, 1);
}

// Picked up one right after another, they pop in 0.1 s later (real time, whatever the time
// scale), start their landings 0.02, 0.12 and 0.22 s after being stacked and come to rest 0.3
// units above one another, tilted a little.
TEST_F(VisitorStackingTest, VisitorsPickedUpTogetherLandOneAfterAnotherOnTopOfEachOther) {
    Eng::LogCapture log;
    std::vector<VisitorCharacterModel*> three = {NewVisitor(), NewVisitor(), NewVisitor()};
    std::vector<float> landingStarts;
    sceneHub().Get<Stacking::Complete>()->On([&](VisitorCharacterModel*) { landingStarts.push_back(Eng::Time::time()); });
    const float stackedAt = Eng::Time::time();
    for (VisitorCharacterModel* v : three) PickUp(v);
    EXPECT_EQ(stack().layingVisitors(), three);
    EXPECT_FLOAT_EQ(ShoulderPose(), 0) << "the pose fades in";
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(three[k]->view->transform()->localScale(), Vector3::zero);
        EXPECT_NEAR(three[k]->view->transform()->localPosition().y, 0.3f * static_cast<float>(k) + 0.4f, 1e-5f);
    }

    Eng::Time::SetTimeScale(0);
    frames.Seconds(0.12);
    for (VisitorCharacterModel* v : three)
        EXPECT_EQ(v->view->transform()->localScale(), Vector3::one) << "popped in on real time";
    EXPECT_TRUE(landingStarts.empty()) << "the landings wait on game time";
    Eng::Time::SetTimeScale(1);
    frames.Seconds(1);
    ASSERT_EQ(landingStarts.size(), 3u);
    const float expected[] = {0.02f, 0.12f, 0.22f};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(landingStarts[k] - stackedAt, expected[k], 0.021f);
        Eng::Transform* t = three[k]->view->transform();
        TestSupport::ExpectNear(t->localPosition(), Vector3(0, 0.3f * static_cast<float>(k), 0), 1e-4f);
        const Vector3 tilt = t->localEulerAngles();
        const float a = tilt.x > 180 ? tilt.x - 360 : tilt.x;
        EXPECT_LE(std::abs(a), 3.0f + 1e-3f);
    }
    EXPECT_TRUE(stack().layingVisitors().empty());
    EXPECT_EQ(haptics.selections, 3) << "a selection tick as each lands";
    EXPECT_FLOAT_EQ(ShoulderPose(), 1);
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
}

// The shoulder (3) narrows the loop's candidates to the visitors it has room for, the nearest;
// items that are not visitors stay.
TEST_F(VisitorStackingTest, TheShoulderKeepsOnlyTheNearestVisitorItemsItHasRoomFor) {
    struct Case {
        const char* what;
        int capacity;
        int carried;
        std::vector<float> distances;  // of the visitors in reach, in candidate order
        std::vector<int> kept;         // their indexes that stay
        int maxNotices;
    };
    const std::vector<Case> cases = {
        {"room for one of three", 3, 2, {2.0f, 0.5f, 1.0f}, {1}, 0},
        {"room for two of three, ties in candidate order", 3, 1, {1.0f, 1.0f, 1.0f}, {0, 1}, 0},
        {"room for all", 3, 1, {1.0f, 0.5f}, {0, 1}, 0},
        {"full", 3, 3, {1.0f}, {}, 1},
        {"unlimited", -1, 5, {1.0f, 2.0f, 0.5f}, {0, 1, 2}, 0},
    };
    std::vector<Vector3> maxAt;
    sceneHub().Get<IASgnl::Misc::Max>()->On([&](Vector3 at) { maxAt.push_back(at); });
    IdleArcadeTest::TestInteractItem& desk = IdleArcadeTest::TestInteractItem::Make("Desk", {-3.5f, 0, 3});
    const Vector3 me = world->player().transform()->position();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stack().DropAll();
        frames(1);
        maxAt.clear();
        shoulder().SetStaticCapacity(c.capacity);
        for (int i = 0; i < c.carried; ++i) PickUp(NewVisitor());
        std::vector<InteractItem*> items = {&desk};
        std::vector<InteractItem*> visitors;
        for (const float d : c.distances) {
            VisitorCharacterModel* v = NewVisitor(me + Vector3(d * 0.6f, 0, d * 0.8f));
            visitors.push_back(v->view->GetComponent<VisitorInteractItem>());
            items.push_back(visitors.back());
        }
        stack().ValidateItems(items);
        std::vector<InteractItem*> expected = {&desk};
        for (const int k : c.kept) expected.push_back(visitors[static_cast<std::size_t>(k)]);
        EXPECT_EQ(items, expected);
        ASSERT_EQ(static_cast<int>(maxAt.size()), c.maxNotices);
        if (c.maxNotices) TestSupport::ExpectNear(maxAt[0], me, 1e-4f);
    }
}

// The loop normally keeps a full shoulder from being offered one more; when it is, the visitor is
// destroyed, and the stack has let go of it first.
TEST_F(VisitorStackingTest, AVisitorOfferedToAFullShoulderIsDestroyedAndNotHeld) {
    Eng::LogCapture log;
    for (int i = 0; i < 3; ++i) PickUp(NewVisitor());
    VisitorCharacterModel* extra = NewVisitor();
    Eng::Ref<VisitorCharacterView> view = extra->view;
    int changes = 0;
    std::vector<int> counts;
    me()->visitorsStackingsCollection->onChange.On(
        [&] { counts.push_back(me()->visitorsStackingsCollection->visitorsCount()); });
    PickUp(extra);
    EXPECT_EQ(log.Messages(Eng::LogType::Error), std::vector<std::string>{"No space in carriers!"});
    EXPECT_FALSE(collection().Has(extra));
    EXPECT_EQ(stack().visitors().size(), 3u);
    EXPECT_EQ(shoulder().visitors.size(), 3u);
    EXPECT_EQ(counts, std::vector<int>{3});
    frames(2);
    EXPECT_FALSE(view) << "destroyed";
    (void)changes;
}

// A visitor taken off the shoulder, dropped or destroyed while it lands takes its landing with it:
// nothing moves it afterwards, and the landings of the others count only those still landing.
TEST_F(VisitorStackingTest, ALandingEndsWithTheVisitorItBelongsTo) {
    Eng::LogCapture log;
    VisitorCharacterModel* a = NewVisitor();
    VisitorCharacterModel* b = NewVisitor();
    VisitorCharacterModel* c = NewVisitor();
    for (VisitorCharacterModel* v : {a, b, c}) PickUp(v);

    // A desk takes b at once: it is whole again and stays where the taker puts it.
    stack().Remove(b);
    EXPECT_EQ(b->stackingController, nullptr);
    EXPECT_EQ(b->view->transform()->localScale(), Vector3::one);
    b->view->transform()->SetParent(nullptr, true);
    const Vector3 taken = b->view->transform()->position();
    EXPECT_EQ(stack().layingVisitors(), (std::vector<VisitorCharacterModel*>{a, c}));

    // c's view goes while it waits for its landing.
    Eng::Object::Destroy(c->view->sceneObject());
    frames(1);
    EXPECT_EQ(stack().layingVisitors(), std::vector<VisitorCharacterModel*>{a});

    std::vector<std::pair<std::string, float>> starts;
    const float stackedAt = Eng::Time::time();
    sceneHub().Get<Stacking::Complete>()->On(
        [&](VisitorCharacterModel* v) { starts.emplace_back(Name(v), Eng::Time::time() - stackedAt); });
    VisitorCharacterModel* d = NewVisitor();
    PickUp(d);
    frames.Seconds(1);
    TestSupport::ExpectNear(b->view->transform()->position(), taken, 1e-5f);
    ASSERT_EQ(starts.size(), 1u) << "a started its landing before";
    EXPECT_EQ(starts[0].first, Name(d));
    EXPECT_NEAR(starts[0].second, 0.12f, 0.021f) << "one visitor (a) was still landing";
    EXPECT_TRUE(stack().layingVisitors().empty());
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
}

// Dropping gives each visitor back to its room in stacking order, empties the shoulder and takes
// the pose off; the stack drops when the character starts using a storage or the scene drops
// all, not for another character.
TEST_F(VisitorStackingTest, DroppingAllGivesTheVisitorsBackInOrderAndTakesThePoseOff) {
    struct Case {
        const char* what;
        std::function<void()> act;
        bool drops;
    };
    InteractorCharacterModel other;
    const std::vector<Case> cases = {
        {"drop all", [this] { stack().DropAll(); }, true},
        {"the player uses a storage",
         [this] { sceneHub().Get<IASgnl::ProductStorageSignals::Interact>()->Dispatch(me(), nullptr); }, true},
        {"another character uses one",
         [&] { sceneHub().Get<IASgnl::ProductStorageSignals::Interact>()->Dispatch(&other, nullptr); }, false},
        {"the scene drops all", [this] { sceneHub().Get<IASgnl::Misc::DropAll>()->Dispatch(); }, true},
    };
    std::vector<std::string> dropped;
    hallHub().Get<Visitors::Drop>()->On([&](VisitorCharacterModel* v) { dropped.push_back(Name(v)); });
    std::vector<int> counts;
    me()->visitorsStackingsCollection->onChange.On(
        [&] { counts.push_back(me()->visitorsStackingsCollection->visitorsCount()); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stack().DropAll();
        frames.Seconds(0.3);
        VisitorCharacterModel* first = NewVisitor();
        VisitorCharacterModel* second = NewVisitor();
        PickUp(first);
        PickUp(second);
        frames.Seconds(0.3);
        ASSERT_FLOAT_EQ(ShoulderPose(), 1);
        dropped.clear();
        counts.clear();
        c.act();
        if (!c.drops) {
            EXPECT_TRUE(dropped.empty());
            EXPECT_EQ(stack().visitors().size(), 2u);
            continue;
        }
        EXPECT_EQ(dropped, (std::vector<std::string>{Name(first), Name(second)}));
        EXPECT_EQ(counts, std::vector<int>{0});
        EXPECT_TRUE(stack().visitors().empty());
        EXPECT_TRUE(shoulder().IsEmpty());
        EXPECT_EQ(first->stackingController, nullptr);
        EXPECT_EQ(first->view->transform()->position().y, 0.0f) << "back on the floor";
        frames.Seconds(0.3);
        EXPECT_FLOAT_EQ(ShoulderPose(), 0);
        EXPECT_EQ(first->view->transform()->position().y, 0.0f) << "no landing drags it back up";
    }
}

// Drop-all with two visitors on the shoulder and a product in the hands: the visitors go back in
// stacking order while the product is still held, then the hands drop, then the scene is told;
// the speed rule sees the empty shoulder at once and the empty hands a moment later.
TEST_F(VisitorStackingTest, DropAllDropsTheVisitorsThenTheProductsThenTellsTheScene) {
    VisitorCharacterModel* first = NewVisitor();
    VisitorCharacterModel* second = NewVisitor();
    PickUp(first);
    PickUp(second);
    auto& hands = *world->Find("HandsCarrier")->GetComponent<MainCharacterHandsNarrowProductsCarrier>();
    const Eng::SceneObject* pistol = Eng::Assets::LoadTemplate("tests/idle_arcade/templates/Products/Pistol");
    hands.Add(Eng::Instantiate(pistol->GetComponent<ProductView>(), nullptr), false);
    frames.Seconds(0.6);
    EXPECT_EQ(world->player().movingType(), CharacterView::MovingType::Walking);

    std::vector<std::string> road;
    auto held = [&] { return std::to_string(hands.products().size()) + " held"; };
    hallHub().Get<Visitors::Drop>()->On(
        [&](VisitorCharacterModel* v) { road.push_back("Drop " + Name(v) + ", " + held()); });
    stack().onChange.On([&] { road.push_back("stack changed, " + held()); });
    sceneHub().Get<IASgnl::Misc::DropAll>()->On(
        [&] { road.push_back("Misc.DropAll, " + held() + ", " + std::to_string(stack().visitors().size()) + " stacked"); });
    world->sceneContainer().Resolve<DropAllController>()->DropAll();
    EXPECT_EQ(road, (std::vector<std::string>{
                        "Drop " + Name(first) + ", 1 held",
                        "Drop " + Name(second) + ", 1 held",
                        "stack changed, 1 held",
                        "Misc.DropAll, 0 held, 0 stacked",
                    }));
    EXPECT_FLOAT_EQ(ShoulderPose(), 1) << "fading out";
    frames.Seconds(0.3);
    EXPECT_FLOAT_EQ(ShoulderPose(), 0);
    EXPECT_EQ(world->player().movingType(), CharacterView::MovingType::Running);
}

}  // namespace
