/*
 * Checks the pop-ups that float over the level: short text notices, a fill that runs at an object
 * while something is processed, and emojis. A signal on the hub or a direct call to the spawner or
 * runner creates them, and the pop-ups controller lists them as active until they go back to their
 * pool. Tests look into that list through Shown, since leaving it is how a finished pop-up is
 * recognised. A fill reports by callback, which has to come once at its end and not at all when
 * the fill is killed or the level destroyed.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game_framework/popups/PopUpViews.h"
#include "game_framework/popups/PopUpsController.h"
#include "game_framework/ui/follow/WorldSpaceToCanvasSpace.h"
#include "idle_arcade/controllers/scene/IAPopUpRunController.h"
#include "idle_arcade/controllers/scene/PopUpSpawnerController.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/views/popups/InteractPopUp.h"
#include "signals_toolkit/signals/SignalHub.h"
#include "tests/idle_arcade/support/WorldFixture.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;
using Eng::Vector3;
using OrvikCore::Game::PopUpView;
using OrvikCore::Game::TextPopUpView;

class WorldPopUpsTest : public IdleArcadeTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        popUps = world->sceneContainer().Resolve<OrvikCore::Game::PopUpsController>();
        runner = world->sceneContainer().Resolve<IAPopUpRunController>();
        hub = world->sceneContainer().Resolve<OrvikSignals::SignalHub>();
    }
    // Selects by type as well as by id, since the active list mixes different kinds of pop-up; an
    // empty id accepts any pop-up of the type. One that is still shrinking counts as shown.
    template <class T>
    std::vector<T*> Shown(const std::string& id = {}) const {
        std::vector<T*> found;
        for (const auto& ref : popUps->active())
            if (auto* p = dynamic_cast<T*>(ref.Get()); p && (id.empty() || p->id() == id)) found.push_back(p);
        return found;
    }

    OrvikCore::Game::PopUpsController* popUps = nullptr;
    IAPopUpRunController* runner = nullptr;
    OrvikSignals::SignalHub* hub = nullptr;
};

// "Max" at most once per second of game time; "NoMoney" every time, higher up.
TEST_F(WorldPopUpsTest, MaxNoticesKeepTheirMinimumIntervalAndNoMoneyNoticesDoNot) {
    auto max = [&] { hub->Get<IASgnl::Misc::Max>()->Dispatch(Vector3(1, 0, 3)); };
    // The refusal checked next only means something while the clock is below 1 s, so a slower
    // start has to stop the test here.
    ASSERT_LT(Eng::Time::time(), 0.9f) << "the level takes longer than a second to start";
    max();
    EXPECT_TRUE(Shown<TextPopUpView>("Max").empty()) << "in the first second of the game";
    // Brings the clock to 1.2 s, so the calls fall at about 1.2, 1.7 and 2.2 s. The first is shown
    // and the second refused; the third is shown because a refused call does not restart the
    // interval.
    frames.Seconds(1.2 - Eng::Time::time());
    max();
    frames.Seconds(0.5);
    max();
    EXPECT_EQ(Shown<TextPopUpView>("Max").size(), 1u) << "0.5 s after the first";
    frames.Seconds(0.5);
    max();
    EXPECT_EQ(Shown<TextPopUpView>("Max").size(), 2u) << "1 s after the first";
    // At the last count the first notice had flown 1.0 of its 1.05 s, so two were up. 1.1 s later
    // the second one is over as well.
    frames.Seconds(1.1);
    EXPECT_TRUE(Shown<TextPopUpView>("Max").empty()) << "a notice flies 1.05 s and goes back to its pool";

    auto* spawner = world->sceneContainer().Resolve<PopUpSpawnerController>();
    // Both calls come at the same moment and the same place, and each must still give a pop-up of
    // its own.
    spawner->SpawnNoMoney(Vector3(2, 0, 4));
    spawner->SpawnNoMoney(Vector3(2, 0, 4));
    const std::vector<TextPopUpView*> noMoney = Shown<TextPopUpView>("NoMoney");
    ASSERT_EQ(noMoney.size(), 2u);
    // The point was given at height 0, and the notice follows a point 2 units above it.
    EXPECT_EQ(noMoney[0]->worldSpace()->followPosition(), Vector3(2, 2, 4));
    frames.Seconds(0.4);
    EXPECT_GT(noMoney[0]->worldSpace()->offset.y, 30.0f) << "it rises on the screen";
    EXPECT_LT(noMoney[0]->worldSpace()->offset.y, 100.0f);
}

TEST_F(WorldPopUpsTest, AnInteractPopUpsFillIsClampedAndShownOnEveryFillImage) {
    auto* popUp = popUps->SpawnForWorld<InteractPopUp>();
    ASSERT_NE(popUp, nullptr);
    std::vector<Eng::Image*> images;
    popUp->GetComponentsInChildren(images, true);
    Eng::Image* fill = nullptr;
    for (Eng::Image* image : images)
        if (image->type == Eng::Image::Type::Filled) fill = image;
    ASSERT_NE(fill, nullptr);
    // Values outside 0 to 1 are cut to the nearer end. 0.25 passes unchanged and is exact in a
    // float, so plain equality holds for the image too.
    for (const auto& [set, stored] : std::vector<std::pair<float, float>>{{1.5f, 1}, {-1, 0}, {0.25f, 0.25f}}) {
        popUp->fillAmount(set);
        EXPECT_EQ(popUp->fillAmount(), stored) << set;
        EXPECT_EQ(fill->fillAmount, stored) << set;
    }
}

// The fill runs for its time; at the end the pop-up shrinks back into its pool and the caller is
// told at once; a killed fill tells nobody and leaves its pop-up where it is.
TEST_F(WorldPopUpsTest, AProcessingFillCompletesOnceThenItsPopUpShrinksBackIntoItsPool) {
    Eng::SceneObject* desk = world->Find("SpawnSpot");
    struct Case {
        float time;
        double completeAfter;  // seconds
    };
    // The 0.5 s fill is looked at after 0.48 s, still open, and two more frames take it past its
    // end. With a time of 0 the first wait is 0 s as well, so the checks for an unfinished fill
    // are left out.
    for (const Case c : {Case{0.5f, 0.5}, Case{0, 0.02}}) {
        SCOPED_TRACE(c.time);
        int completed = 0;
        Eng::Tween fill = runner->Processing(c.time, desk->transform(), [&] { ++completed; });
        ASSERT_TRUE(fill.IsActive());
        std::vector<InteractPopUp*> shown = Shown<InteractPopUp>();
        // shown[0] below depends on this. In the second round it also shows that the pop-up of the
        // first has left the list.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->worldSpace()->followWorldObject(), desk->transform());
        frames.Seconds(c.completeAfter - 0.02);
        if (c.time > 0) {
            EXPECT_EQ(completed, 0);
            EXPECT_GT(shown[0]->fillAmount(), 0.8f);
        }
        frames(2);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(Shown<InteractPopUp>().size(), 1u) << "it is still shrinking";
        // Long enough for the shrinking to end. The pop-up is then back in its pool, so from here
        // on the list is asked and shown[0] is no longer used.
        frames.Seconds(0.35);
        EXPECT_TRUE(Shown<InteractPopUp>().empty());
        EXPECT_EQ(completed, 1);
    }

    int completed = 0;
    Eng::Tween fill = runner->Processing(1, desk->transform(), [&] { ++completed; });
    frames.Seconds(0.3);
    fill.Kill();
    // 0.3 s and 1.5 s together go well past the fill's 1 s, so a completion that still came would
    // have been counted.
    frames.Seconds(1.5);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Shown<InteractPopUp>().size(), 1u) << "a killed fill leaves its pop-up shown";
}

TEST_F(WorldPopUpsTest, AProcessingFillDiesWithTheLevel) {
    int completed = 0;
    runner->Processing(1, world->Find("SpawnSpot")->transform(), [&] { ++completed; });
    frames.Seconds(0.3);
    // Comes 0.3 s into a 1 s fill. A callback may use things that belong to the level, so it must
    // not run after the level has gone; the wait that follows goes past the time it was due.
    Eng::Object::Destroy(world->level()->sceneObject());
    frames.Seconds(1.5);
    EXPECT_EQ(completed, 0);
}

TEST_F(WorldPopUpsTest, AnEmojiIsSizedAndFollowsItsPoint) {
    Eng::Transform* point = world->Find("SpawnSpot")->transform();
    PopUpView* emoji = runner->Emoji("GrinningBigEyes", point, 80, 60);
    ASSERT_NE(emoji, nullptr);
    EXPECT_EQ(emoji->worldSpace()->followWorldObject(), point);
    EXPECT_EQ(emoji->rectTransform()->sizeDelta(), Eng::Vector2(80, 60));
    frames.Seconds(0.4);
    EXPECT_EQ(emoji->transform()->localScale(), Vector3::one) << "it has appeared";
    // No frame runs before the check, so Despawn has to take the emoji off the active list at
    // once.
    popUps->Despawn(emoji);
    EXPECT_TRUE(Shown<OrvikCore::Game::ImagePopUpView>().empty());
}

}  // namespace
