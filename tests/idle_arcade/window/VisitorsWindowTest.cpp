/*
 * Drives the visitors level through the real game loop and checks it by game state and by the
 * pixels of captured frames. Each fixture first fixes the spawn settings, then lets the base
 * fixture set up, so the number of visitors is known. The tests subscribe to signals on the hub in
 * the hall's container, run frames until a count or a state is reached, take a shot, and measure
 * how much of a projected rectangle has the expected colour. Error logs gathered along the way
 * fail the test at its end.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Debug.h"
#include "engine/di/Context.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "idle_arcade/controllers/character/VisitorsStackingController.h"
#include "idle_arcade/controllers/room/visitors/VisitorCollection.h"
#include "idle_arcade/models/InteractorCharacterModel.h"
#include "idle_arcade/models/VisitorCharacterModel.h"
#include "idle_arcade/settings/VisitorSettings.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "idle_arcade/views/characters/VisitorCharacterView.h"
#include "idle_arcade/views/rooms/Room.h"
#include "idle_arcade/views/ui/ButtonDropAll.h"
#include "idle_arcade/views/visitors/VisitorInteractItem.h"
#include "idle_arcade/views/visitors/VisitorWaitSpot.h"
#include "signals_toolkit/signals/SignalHub.h"
#include "tests/idle_arcade/window/ModuleWindowFixture.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;

class VisitorsWindowTest : public IdleArcadeTest::ModuleWindowFixture {
protected:
    std::string LevelKey() const override { return IdleArcadeTest::World::kVisitorsLevel; }
    // The settings object is shared, so its values are written before the base SetUp, and whatever
    // that starts already finds them. Equal ends of a range, as in 1.5 to 1.5, leave no randomness
    // in the spawn time.
    void SetUp() override {
        VisitorSettings& settings = VisitorSettings::def();
        settings.spawnTimeMinMax = {1.5f, 1.5f};
        settings.spawnAmountAtOnceMinMax = {1, 2};
        settings.maxAmountWaitVisitors = 4;
        ModuleWindowFixture::SetUp();
    }
    // Visitor services are resolved from the room's own container; the player's stacking
    // controller comes from the player's container instead.
    Eng::Di::Container& hall() const {
        return *world->room("Hall")->GetComponent<Eng::Di::SceneObjectContext>()->GetContainer();
    }
};

// The visitors' light blue.
bool VisitorBlue(Eng::Color32 p) { return p.b > 150 && p.g > 100 && p.r < 110; }

TEST_F(VisitorsWindowTest, VisitorsWalkIntoTheHallAndStandAtTheirSpots) {
    Eng::LogCapture log;
    // The handler captures this counter by reference, so it has to outlive every frame in which
    // the signal may fire.
    int settled = 0;
    hall().Resolve<OrvikSignals::SignalHub>()->Get<IASgnl::VisitorSignals::ReachedWaitSpot>()->On(
        [&](VisitorCharacterModel*) { ++settled; });
    ASSERT_TRUE(FramesUntil([&] { return settled == 3; }, 3600)) << "three visitors settle at the three spots";
    Frames(30);  // the settle onto the spot
    const VisitorCollection& visitors = *hall().Resolve<VisitorCollection>();
    // The limit of four lets one visitor more than the three settled ones exist, so the count
    // shows that the extra one came in without a spot.
    ASSERT_EQ(visitors.models.size(), 4u) << "the fourth waits for a free spot";
    auto shot = Shot("visitors");
    ASSERT_TRUE(shot);

    int standing = 0;
    for (const VisitorCharacterModel* v : visitors.models) {
        // A patch of the body's front, below the face.
        const Eng::Vector3 at =
            Eng::Camera::main()->WorldToScreenPoint(v->view->transform()->position() + Eng::Vector3(0, 0.7f, 0));
        // Eight by twelve pixels centred on the projected point: for a point at (100, 200) it
        // covers x 96 to 104 and y 194 to 206.
        const Eng::Rect body(at.x - 4, at.y - 6, 8, 12);
        EXPECT_GT(Share(*shot, body, VisitorBlue), 0.8f) << v->view->sceneObject()->name() << " is drawn";
        // A visitor without a spot has a null waitSpot and is passed over here, though its colour
        // was still checked above.
        if (v->waitSpot && (v->view->transform()->position() - v->waitSpot->transform()->position()).magnitude() < 1e-3f)
            ++standing;
    }
    EXPECT_EQ(standing, 3);
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
}

// Two visitors come in and wait at their spots; the player picks them up, and they ride on its
// shoulder, one above the other, until the drop-all button puts them down.
class ShoulderWindowTest : public IdleArcadeTest::ModuleWindowFixture {
protected:
    // The limit of two matches the pair the test picks up, so no third visitor can join the
    // collection or the shoulder.
    void SetUp() override {
        auto& settings = VisitorSettings::def();
        settings.spawnTimeMinMax = {0.3f, 0.3f};
        settings.spawnAmountAtOnceMinMax = {1, 2};
        settings.spawnAmountAtOnceDelayBetweenEachMinMax = {0, 0};
        settings.maxAmountWaitVisitors = 2;
        ModuleWindowFixture::SetUp();
    }
    std::string LevelKey() const override { return IdleArcadeTest::World::kVisitorsLevel; }
    VisitorCollection& visitors() const {
        return *world->room("Hall")
                    ->GetComponent<Eng::Di::SceneObjectContext>()
                    ->GetContainer()
                    ->Resolve<VisitorCollection>();
    }
    // The player runs to `position` and stops there.
    void StopPlayerAt(const Eng::Vector3& position) {
        // The position is set directly; the two frames between Moving(1) and Moving(0) let the
        // game update with the player moving at the new place before it stops.
        MainCharacterView& player = world->player();
        player.Moving(1);
        player.transform()->SetPosition(position);
        Frames(2);
        player.Moving(0);
    }
};

// The drop-all button's red disc.
bool DropRed(Eng::Color32 p) { return p.r > 180 && p.g < 110 && p.b < 90; }

TEST_F(ShoulderWindowTest, TwoPickedUpVisitorsRideOnThePlayersShoulderUntilTheDropAllButtonPutsThemDown) {
    Eng::LogCapture log;
    world->Play();
    auto* hall = world->room("Hall");
    auto* hub = hall->GetComponent<Eng::Di::SceneObjectContext>()->GetContainer()->Resolve<OrvikSignals::SignalHub>();
    int waiting = 0;
    hub->Get<IASgnl::VisitorSignals::ReachedWaitSpot>()->On([&](VisitorCharacterModel*) { ++waiting; });
    ASSERT_TRUE(FramesUntil([&] { return waiting >= 2; }, 1800)) << "two visitors wait at their spots";

    // As the game's visitor tuners do: a visitor taken is no longer offered to the player's reach.
    hub->Get<IASgnl::VisitorSignals::Interact>()->On([](InteractorCharacterModel*, VisitorCharacterModel* v) {
        if (v && v->view) v->view->GetComponent<VisitorInteractItem>()->SetEnabled(false);
    });
    MainCharacterView& player = world->player();
    // The test places the player by hand, so gravity must not pull the body away from those
    // positions.
    player.rigidbody()->useGravity = false;
    auto* stack = world->playerContainer().Resolve<VisitorsStackingController>();
    // A copy, so the loop below keeps its two visitors whatever the pickups do to the collection.
    const std::vector<VisitorCharacterModel*> two = visitors().models;
    ASSERT_EQ(two.size(), 2u);
    for (VisitorCharacterModel* v : two) {
        // In front of its spot, within reach of it alone.
        const Eng::Vector3 at = v->view->transform()->position() + Eng::Vector3(0, 0, -1.2f);
        StopPlayerAt(at);
        // Pickup is recognised by the visitor pointing at the player's own stack. Waiting for it
        // before moving on keeps the pickups one at a time.
        ASSERT_TRUE(FramesUntil([&] { return v->stackingController == stack; }, 300)) << "picked up";
    }
    ASSERT_EQ(stack->visitors().size(), 2u);
    player.Moving(1);
    // Where the hall camera frames it best, facing the camera.
    player.transform()->SetPositionAndRotation({-2.5f, 0, 3}, Eng::Quaternion::Euler({0, 180, 0}));
    Frames(2);
    player.Moving(0);
    Frames(60);
    auto shot = Shot("visitors-on-shoulder");
    ASSERT_TRUE(shot);
    const Eng::Rect body = Projected(RendererOf(player, "Body"), 1.0f);
    // Starts one pixel under the top of the player's body and then climbs: with a top at 300, the
    // first visitor's centre must be above 299, and the next one's above the first's. This relies
    // on the stack listing its visitors from the bottom up.
    float lastY = body.yMax() - 1;
    for (VisitorCharacterModel* v : stack->visitors()) {
        const Eng::Rect r = Projected(RendererOf(*v->view, "Body"), 0.4f);
        EXPECT_GT(Share(*shot, r, VisitorBlue), 0.4f) << "a visitor on the shoulder";
        EXPECT_GT(r.center().y, lastY) << "above the player, and above the one below";
        EXPECT_NEAR(r.center().x, body.center().x, body.width);
        lastY = r.center().y;
    }
    auto* button = world->Find("DropAllButton")->GetComponent<ButtonDropAll>();
    // Measured while the button is showing and used again after the click, so both shots are
    // compared over the same pixels.
    const Eng::Rect buttonRect = ScreenRect(*button);
    EXPECT_GT(Share(*shot, buttonRect, DropRed), 0.5f) << "the drop-all button";

    // Copied before the click, because the click empties the stack and the dropped visitors are
    // still to be checked.
    const std::vector<VisitorCharacterModel*> carried = stack->visitors();
    Eng::PointerEventData click;
    // The click goes straight to the button's handler, and the stack must be empty at once, before
    // another frame runs.
    button->GetComponent<Eng::Button>()->OnPointerClick(click);
    EXPECT_TRUE(stack->visitors().empty());
    Frames(30);
    shot = Shot("visitors-dropped");
    EXPECT_LT(Share(*shot, buttonRect, DropRed), 0.02f);
    for (VisitorCharacterModel* v : carried) {
        EXPECT_NEAR(v->view->transform()->position().y, 0.0f, 1e-3f) << "back on the floor";
        EXPECT_GT(Share(*shot, Projected(RendererOf(*v->view, "Body"), 0.4f), VisitorBlue), 0.4f) << "and drawn there";
    }
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
}

}  // namespace
