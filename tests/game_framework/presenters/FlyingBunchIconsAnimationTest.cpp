/*
 * Runs the flying-icon presenter and controller frame by frame on scene objects built from JSON
 * templates, and checks when and where the icons move. Each test makes an area, asks the presenter
 * or its spawner interface for a flight under an id, then steps the game clock and compares report
 * times with sums of burst, stagger and flight lengths. The area has to exist before the spawn,
 * because the id is looked up there. Reports gather in one list on the fixture, stamped with game
 * time.
 */
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/di/Container.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game_framework/controllers/scene/FlyingBunchIconsAnimationController.h"
#include "game_framework/facades/OCLevelFacade.h"
#include "game_framework/presenters/FlyingBunchIconsAnimationPresenter.h"
#include "game_framework/views/ui/FlyingBunchIconsAnimationArea.h"
#include "signals_toolkit/signals/SignalHub.h"
#include "tests/engine/data/DataTestSupport.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/VectorExpect.h"

using namespace OrvikCore::Game;
using Eng::Vector3;

namespace {

class IconsLevelFacade : public OCLevelFacade {};

// The presenter and controller as the scene binds them, with areas made from templates in a
// temporary assets folder and injected by the container, as the scene's own objects are.
class FlyingBunchIconsAnimationTest : public DataTest::EngineAssetsFixture {
protected:
    // The bindings have to stand before the first area is made, since the container injects an
    // area as it instantiates it. The single presenter answers both to its own class and to its
    // interfaces, and the fixed seed keeps the random draws repeatable.
    FlyingBunchIconsAnimationTest() {
        Write("ui/Icon", R"({"objects": [{"name": "Icon", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [40, 40]}}, {"type": "Image"}]}]})");
        container.Bind<OrvikSignals::SignalHub>().FromInstance(&hub);
        container.Bind<OCLevelFacade>().FromInstance(Eng::SceneObject::Create("Level")->AddComponent<IconsLevelFacade>());
        container.BindInterfacesAndSelfTo<FlyingBunchIconsAnimationPresenter>().AsSingle();
        container.BindInterfacesAndSelfTo<FlyingBunchIconsAnimationController>().AsSingle();
        Eng::Random::InitState(7);
    }
    // The areas go before the presenter, as a scene's objects go before its container.
    ~FlyingBunchIconsAnimationTest() override {
        // A destructor's body runs before the members go, so the container and presenter are still
        // alive here. A reference to an area that a test has destroyed tests false and is skipped.
        for (const auto& area : _made)
            if (area) Eng::Object::DestroyImmediate(area->sceneObject());
    }
    // An area of `id` whose icons burst out exactly `radius` away and fly for `flight` seconds.
    FlyingBunchIconsAnimationArea* Area(const std::string& id, float radius = 100, float flight = 0.5f) {
        const std::string key = "ui/Area" + std::to_string(++_areas);
        // Minimum and maximum get the same number, which leaves the random draw no room: a radius
        // of 100 is written as [100.000000, 100.000000]. The id goes into the JSON as it is, so it
        // can't contain quotes or backslashes.
        Write(key, R"({"objects": [{"name": "Area", "components": [{"type": "RectTransform"},
            {"type": "FlyingBunchIconsAnimationArea", "fields": {"_id": ")" +
                       id + R"(",
             "_itemBlueprint": {"asset": "ui/Icon"}, "_radiusMinMax": [)" +
                       std::to_string(radius) + ", " + std::to_string(radius) + R"(], "_durationMinMax": [)" +
                       std::to_string(flight) + ", " + std::to_string(flight) + "]}}]}]}");
        auto* area =
            container.InstantiatePrefabForComponent<FlyingBunchIconsAnimationArea>(*Eng::Assets::LoadTemplate(key));
        // Kept even when the id was already taken and the area isn't registered, so that the
        // destructor clears it away too.
        _made.emplace_back(area);
        return area;
    }
    FlyingBunchIconsAnimationPresenter* presenter() { return container.Resolve<FlyingBunchIconsAnimationPresenter>(); }
    // Each report with the game time it came at.
    void Listen(FlyingBunchIconsAnimationModel& model) {
        model.onChange.On([this](std::uint32_t code) { reports.push_back({code, Eng::Time::time()}); });
    }
    int Count(std::uint32_t code) const {
        int n = 0;
        for (const auto& r : reports) n += r.code == code;
        return n;
    }

    struct Report {
        std::uint32_t code;
        float at;
    };
    OrvikSignals::SignalHub hub{"Scene"};
    Eng::Di::Container container;
    // Steps of a millisecond: the tolerance of 0.003 s in the timing checks is three frames.
    TestSupport::FrameDriver frames{0.001};
    std::vector<Report> reports;

private:
    int _areas = 0;
    std::vector<Eng::Ref<FlyingBunchIconsAnimationArea>> _made;
};

// The expected times fit a burst of 0.2 s, with each icon's ending 0.005 s after the one before:
// the last of ten ends at 0.2 + 9 * 0.005 = 0.245 s. The last flight then starts at 0.335 s and
// arrives at 0.835 s.
TEST_F(FlyingBunchIconsAnimationTest, TenIconsBurstInARingThenFlyOneAfterAnotherAndReportEachArrivalAndTheEnd) {
    FlyingBunchIconsAnimationArea* area = Area("Gems");
    const Vector3 start(300, 400, 0);
    const Vector3 end(900, 1800, 0);
    const float t0 = Eng::Time::time();
    std::shared_ptr<FlyingBunchIconsAnimationModel> model = presenter()->Spawn("Gems", 10, start, end);
    Listen(*model);
    ASSERT_EQ(model->items.size(), 10u);
    for (const auto& icon : model->items) {
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->transform()->parent(), area->transform());
        EXPECT_TRUE(TestSupport::Near(icon->transform()->position(), start));
    }

    frames.Seconds(0.244);  // just before the last burst is over, at 0.245 s, and the flights begin
    EXPECT_TRUE(reports.empty());
    std::vector<Vector3> burst;
    for (const auto& icon : model->items) burst.push_back(icon->transform()->position());
    // At 0.244 s the first nine bursts have ended, the ninth at 0.24 s, so those icons must lie on
    // the ring almost exactly. The tenth has a millisecond to go and gets the wider tolerance.
    for (std::size_t i = 0; i < burst.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR((burst[i] - start).magnitude(), 100.0f, i < 9 ? 0.01f : 1.0f) << "every icon out by the radius";
        EXPECT_FLOAT_EQ(burst[i].z, start.z) << "in the screen's plane";
    }
    EXPECT_GT((burst[0] - burst[1]).magnitude(), 1.0f) << "each in a direction of its own";

    ASSERT_TRUE(frames.Until([&] { return Count(FlyingBunchIconsAnimationModel::Complete) > 0; }, 2000));
    // Five frames more, so that a report coming after the end would show up as a twelfth.
    frames(5);
    ASSERT_EQ(reports.size(), 11u);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reports[i].code, FlyingBunchIconsAnimationModel::ItemComplete);
        // The flights start 0.01 s apart once the last burst is over, each 0.5 s long.
        EXPECT_NEAR(reports[i].at - t0, 0.245f + 0.01f * static_cast<float>(i) + 0.5f, 0.003f);
    }
    EXPECT_EQ(reports[10].code, FlyingBunchIconsAnimationModel::Complete);
    EXPECT_FLOAT_EQ(reports[10].at, reports[9].at) << "the end comes with the last icon's arrival";
    for (const auto& icon : model->items) EXPECT_FALSE(icon) << "an icon that arrived is gone";
    EXPECT_EQ(area->transform()->childCount(), 0);
}

// With a single icon there is no stagger: 0.2 s of burst and 0.3 s of flight put both reports at
// 0.5 s. The rest of the second that is run would reveal a repeat.
TEST_F(FlyingBunchIconsAnimationTest, OneIconReportsItsArrivalThenTheEndOnceEachAfterItsBurstAndFlight) {
    Area("Gems", 50, 0.3f);
    const float t0 = Eng::Time::time();
    auto model = presenter()->Spawn("Gems", 1, Vector3(0, 0, 0), Vector3(10, 10, 0));
    Listen(*model);
    frames.Seconds(1.0);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].code, FlyingBunchIconsAnimationModel::ItemComplete);
    EXPECT_EQ(reports[1].code, FlyingBunchIconsAnimationModel::Complete);
    EXPECT_NEAR(reports[1].at - t0, 0.2f + 0.3f, 0.003f);
}

// An amount of zero or less quietly gives an empty model, while an unknown id gives an empty model
// and an error. The model reports no end in the frames that follow, so a caller can't wait for one
// there.
TEST_F(FlyingBunchIconsAnimationTest, NoIconsFlyForNothingAndNoAreaMeansNothingToFly) {
    struct Case {
        const char* name;
        const char* id;
        int amount;
        bool logged;
    };
    const std::vector<Case> cases = {
        {"an amount of 0", "Gems", 0, false},
        {"a negative amount", "Gems", -3, false},
        {"an id no area has", "Coins", 5, true},
    };
    FlyingBunchIconsAnimationArea* area = Area("Gems");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        Eng::LogCapture log;
        auto model = presenter()->Spawn(c.id, c.amount, Vector3(0, 0, 0), Vector3(100, 0, 0));
        Listen(*model);
        frames.Seconds(1.5);
        EXPECT_TRUE(model->items.empty());
        EXPECT_TRUE(reports.empty());
        EXPECT_EQ(area->transform()->childCount(), 0);
        EXPECT_EQ(log.Messages(Eng::LogType::Error),
                  c.logged ? std::vector<std::string>{"Couldn't find flying icons area with id Coins"}
                           : std::vector<std::string>{});
    }
}

TEST_F(FlyingBunchIconsAnimationTest, AnAreaIsFoundByItsIdWhileItLivesAndTheFirstOfAnIdStays) {
    FlyingBunchIconsAnimationArea* gems = Area("Gems");
    FlyingBunchIconsAnimationArea* coins = Area("Coins");
    EXPECT_EQ(presenter()->GetArea("Gems"), gems);
    EXPECT_EQ(presenter()->GetArea("Coins"), coins);
    EXPECT_EQ(presenter()->GetArea("Stars"), nullptr);
    {
        Eng::LogCapture log;
        Area("Gems");
        EXPECT_EQ(log.Messages(Eng::LogType::Error),
                  std::vector<std::string>{"A flying icons area with id 'Gems' is already registered."});
        EXPECT_EQ(presenter()->GetArea("Gems"), gems);
    }

    // Gone in the middle of a flight: its icons go with it and nothing more is reported.
    auto model = presenter()->Spawn("Coins", 4, Vector3(0, 0, 0), Vector3(500, 0, 0));
    Listen(*model);
    // Four bursts end at 0.215 s and the flights start between then and 0.245 s, so at 0.4 s all
    // the icons are in the air. The first would arrive at 0.715 s.
    frames.Seconds(0.4);
    Eng::Object::Destroy(coins->sceneObject());
    frames(1);
    EXPECT_EQ(presenter()->GetArea("Coins"), nullptr);
    // Runs to about 1.4 s, past the 0.745 s at which the last icon would have arrived.
    frames.Seconds(1.0);
    EXPECT_TRUE(reports.empty());
    Eng::LogCapture log;
    presenter()->Spawn("Coins", 2, Vector3(0, 0, 0), Vector3(500, 0, 0));
    EXPECT_EQ(log.Messages(Eng::LogType::Error), std::vector<std::string>{"Couldn't find flying icons area with id Coins"});
}

// What the offer panels ask for: the presenter as the container hands it out under the spawner
// interface, calling back at the animation's end only, or at once when nothing flies.
TEST_F(FlyingBunchIconsAnimationTest, TheSpawnerCallsBackOnceAtTheEndOrAtOnceWhenNothingFlies) {
    Area("Gems", 50, 0.3f);
    IFlyingBunchIconsSpawner* spawner = container.Resolve<IFlyingBunchIconsSpawner>();
    ASSERT_EQ(spawner, presenter());
    std::vector<float> calls;
    const float t0 = Eng::Time::time();
    spawner->Spawn("Gems", 3, Vector3(0, 0, 0), Vector3(10, 10, 0), [&] { calls.push_back(Eng::Time::time() - t0); });
    EXPECT_TRUE(calls.empty());
    frames.Seconds(0.45);
    EXPECT_TRUE(calls.empty()) << "the arrivals before the last are no end";
    frames.Seconds(1.0);
    ASSERT_EQ(calls.size(), 1u);
    // The last burst ends at 0.21 s; the last of three flights starts 0.02 s later and lasts 0.3 s.
    EXPECT_NEAR(calls[0], 0.21f + 0.02f + 0.3f, 0.003f);

    struct Case {
        const char* name;
        const char* id;
        int amount;
    };
    // Where the model stays silent, the callback comes before Spawn returns, so a caller that
    // waits for it can go on. The count is read again a second later to show that no second call
    // follows.
    for (const Case& c : {Case{"no icons", "Gems", 0}, Case{"no area", "Coins", 4}}) {
        SCOPED_TRACE(c.name);
        Eng::LogCapture quiet;
        int called = 0;
        spawner->Spawn(c.id, c.amount, Vector3(0, 0, 0), Vector3(10, 10, 0), [&] { ++called; });
        EXPECT_EQ(called, 1) << "at once";
        frames.Seconds(1.0);
        EXPECT_EQ(called, 1);
    }
}

}  // namespace
