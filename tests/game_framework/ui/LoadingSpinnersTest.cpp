/*
 * Checks two loading spinners by stepping the engine and reading the alphas they write. One moves
 * a bright spot along a list of images; the other turns a pointer and fades each sector by its
 * angle from it. Step lengths are chosen so that the expected positions come out as simple
 * fractions.
 */
#include "game_framework/ui/AnimationSpinner1.h"
#include "game_framework/ui/Spinner.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

using namespace OrvikCore::Game;

namespace {

class LoadingSpinnersTest : public ::testing::Test {
protected:
    Eng::Engine engine;
};

TEST_F(LoadingSpinnersTest, TheBrightSpotRunsRoundAndWrapsToTheFirstPart) {
    auto* spinner = Eng::SceneObject::Create("Spinner")->AddComponent<Spinner>();
    spinner->SetUpdateMethod(OrvikCore::Tools::UpdateMethod::EveryFrame);
    std::vector<Eng::Image*> parts;
    for (int i = 0; i < 4; ++i) {
        parts.push_back(Eng::SceneObject::Create("Part")->AddComponent<Eng::Image>());
        // The three colour channels differ so that the checks at the end can tell that only alpha
        // is written.
        parts.back()->color = {0.2f, 0.4f, 0.6f, 1};
        spinner->parts.emplace_back(parts.back());
    }
    spinner->d = 2;  // 4 parts in 2 s: two parts per second
    auto alphas = [&] {
        std::vector<float> a;
        for (auto* p : parts) a.push_back(p->color.a);
        return a;
    };
    engine.Step(0.5);  // tick 1
    EXPECT_EQ(alphas(), (std::vector<float>{0.5f, 1, 0.5f, 0.5f}));
    // The spot is shared by parts 3 and 0. Alpha runs from 0.5 at rest to 1 under the spot, so
    // each gets 0.5 + 0.5 × 0.5 = 0.75.
    engine.Step(1.25);  // tick 3.5: half-way from the last part back to the first
    EXPECT_EQ(alphas(), (std::vector<float>{0.75f, 0.5f, 0.5f, 0.75f}));
    engine.Step(0.25);  // tick 4 wraps to 0
    EXPECT_EQ(alphas(), (std::vector<float>{1, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(parts[0]->color.r, 0.2f);
    EXPECT_EQ(parts[3]->color.b, 0.6f);
}

struct Sectors : AnimationSpinner1 {
    void Set(float speed, bool unscaled, std::vector<Eng::CanvasGroup*> sectors) {
        // Alpha goes from 1 at the pointer to 0.2 at 90 degrees from it and stays there beyond.
        _speed = speed, _useUnscaledTime = unscaled, _angleRange = {0, 90}, _alphaMinMax = {1, 0.2f};
        for (auto* s : sectors) _sectors.emplace_back(s);
    }
};

TEST_F(LoadingSpinnersTest, SectorsFadeByTheirAngleFromTheTurningPointer) {
    std::vector<Eng::CanvasGroup*> sectors;
    for (float z : {0.0f, -45.0f, -90.0f, 180.0f}) {
        Eng::SceneObject* o = Eng::SceneObject::Create("Sector");
        o->transform()->SetLocalEulerAngles({0, 0, z});
        sectors.push_back(o->AddComponent<Eng::CanvasGroup>());
    }
    auto* spinner = Eng::SceneObject::Create("Spinner")->AddComponent<Sectors>();
    spinner->Set(90, false, sectors);
    engine.Step(0.5);  // the pointer at -45 degrees
    EXPECT_FLOAT_EQ(spinner->angle(), -45);
    // The sectors at 0 and -90 are 45 degrees away, half the range: 1 - 0.8 × 0.5 = 0.6. The one
    // at 180 is 135 degrees away the short way round, past the range, so it gets 0.2.
    const float expected[] = {0.6f, 1, 0.6f, 0.2f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(sectors[i]->alpha, expected[i], 1e-3f) << i;
}

TEST_F(LoadingSpinnersTest, OnlyTheUnscaledSpinnerTurnsWhileThePauseHolds) {
    auto* scaled = Eng::SceneObject::Create("Scaled")->AddComponent<Sectors>();
    scaled->Set(90, false, {});
    auto* unscaled = Eng::SceneObject::Create("Unscaled")->AddComponent<Sectors>();
    unscaled->Set(90, true, {});
    // Game time stands still, so a full second of real time turns only the unscaled spinner: 90
    // degrees, counted negative.
    Eng::Time::SetTimeScale(0);
    engine.Step(1);
    EXPECT_EQ(scaled->angle(), 0);
    EXPECT_FLOAT_EQ(unscaled->angle(), -90);
}

}  // namespace
