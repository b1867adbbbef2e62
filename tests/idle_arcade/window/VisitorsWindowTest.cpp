#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Debug.h"
#include "engine/di/Context.h"
#include "engine/scene/Transform.h"
#include "idle_arcade/controllers/room/visitors/VisitorCollection.h"
#include "idle_arcade/models/VisitorCharacterModel.h"
#include "idle_arcade/settings/VisitorSettings.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/views/characters/VisitorCharacterView.h"
#include "idle_arcade/views/rooms/Room.h"
#include "idle_arcade/views/visitors/VisitorWaitSpot.h"
#include "signals_toolkit/signals/SignalHub.h"
#include "tests/idle_arcade/window/ModuleWindowFixture.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;

class VisitorsWindowTest : public IdleArcadeTest::ModuleWindowFixture {
protected:
    std::string LevelKey() const override { return IdleArcadeTest::World::kVisitorsLevel; }
    void SetUp() override {
        VisitorSettings& settings = VisitorSettings::def();
        settings.spawnTimeMinMax = {1.5f, 1.5f};
        settings.spawnAmountAtOnceMinMax = {1, 2};
        settings.maxAmountWaitVisitors = 4;
        ModuleWindowFixture::SetUp();
    }
    Eng::Di::Container& hall() const {
        return *world->room("Hall")->GetComponent<Eng::Di::SceneObjectContext>()->GetContainer();
    }
};

// The visitors' light blue.
bool VisitorBlue(Eng::Color32 p) { return p.b > 150 && p.g > 100 && p.r < 110; }

TEST_F(VisitorsWindowTest, VisitorsWalkIntoTheHallAndStandAtTheirSpots) {
    Eng::LogCapture log;
    int settled = 0;
    hall().Resolve<OrvikSignals::SignalHub>()->Get<IASgnl::VisitorSignals::ReachedWaitSpot>()->On(
        [&](VisitorCharacterModel*) { ++settled; });
    ASSERT_TRUE(FramesUntil([&] { return settled == 3; }, 3600)) << "three visitors settle at the three spots";
    Frames(30);  // the settle onto the spot
    const VisitorCollection& visitors = *hall().Resolve<VisitorCollection>();
    ASSERT_EQ(visitors.models.size(), 4u) << "the fourth waits for a free spot";
    auto shot = Shot("visitors");
    ASSERT_TRUE(shot);

    int standing = 0;
    for (const VisitorCharacterModel* v : visitors.models) {
        // A patch of the body's front, below the face.
        const Eng::Vector3 at =
            Eng::Camera::main()->WorldToScreenPoint(v->view->transform()->position() + Eng::Vector3(0, 0.7f, 0));
        const Eng::Rect body(at.x - 4, at.y - 6, 8, 12);
        EXPECT_GT(Share(*shot, body, VisitorBlue), 0.8f) << v->view->sceneObject()->name() << " is drawn";
        if (v->waitSpot && (v->view->transform()->position() - v->waitSpot->transform()->position()).magnitude() < 1e-3f)
            ++standing;
    }
    EXPECT_EQ(standing, 3);
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
}

}  // namespace
