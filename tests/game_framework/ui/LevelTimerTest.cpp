/*
 * Checks a level's countdown: how it writes the time, blinks, completes and stands still. The
 * fixture puts the timer and its text on one object and counts the completions. A test sets the
 * seconds, calls Run() and lets frames pass, then reads the seconds, the label and its colour.
 */
#include "game_framework/levels/LevelTimer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "tests/support/FrameDriver.h"

using namespace OrvikCore::Game;

namespace {

// Fills the protected fields from code, as no template is loaded here.
class TestTimer : public LevelTimer {
public:
    void Set(Eng::Text* text) {
        _txtTimer = text;
        _normalColor = Eng::Color::white;
        _warningColor = Eng::Color::red;
    }
};

class LevelTimerTest : public ::testing::Test {
protected:
    LevelTimerTest() {
        Eng::SceneObject* o = Eng::SceneObject::Create("Timer");
        text = o->AddComponent<Eng::Text>();
        timer = o->AddComponent<TestTimer>();
        timer->Set(text);
        timer->onComplete().On([this] { ++completions; });
    }
    Eng::Engine engine;
    TestSupport::FrameDriver frames{0.25};
    Eng::Text* text = nullptr;
    TestTimer* timer = nullptr;
    int completions = 0;
};

TEST_F(LevelTimerTest, ShowsMinutesAndSecondsOfTheHour) {
    struct Case {
        int sec;
        const char* shown;
    };
    // 75 s is 1 × 60 + 15. Hours are dropped, so 3600 s reads like zero, and a negative value is
    // held at 0.
    for (const Case& c :
         std::vector<Case>{{59, "00:59"}, {60, "01:00"}, {75, "01:15"}, {3599, "59:59"}, {3600, "00:00"}, {-5, "00:00"}}) {
        timer->sec(c.sec);
        EXPECT_EQ(text->text, c.shown) << c.sec;
    }
    // Relies on -5 being the last row.
    EXPECT_EQ(timer->sec(), 0) << "never negative";
}

TEST_F(LevelTimerTest, CountsDownOnGameTimeBlinkingOverTheLastSecondsAndCompletesOnce) {
    timer->sec(3);
    EXPECT_EQ(text->color, Eng::Color::red);
    timer->Run();
    std::vector<Eng::Color> colours;
    // The colour changes with each second: red at 3, white at 2, red at 1 and white at 0.
    for (int s = 2; s >= 0; --s) {
        frames.Seconds(1);
        EXPECT_EQ(timer->sec(), s);
        colours.push_back(text->color);
    }
    EXPECT_EQ(colours, (std::vector<Eng::Color>{Eng::Color::white, Eng::Color::red, Eng::Color::white}));
    EXPECT_EQ(completions, 1);
    frames.Seconds(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(LevelTimerTest, PausedOrStoppedItStandsStill) {
    timer->sec(10);
    timer->Run();
    frames.Seconds(2);
    EXPECT_EQ(timer->sec(), 8);
    Eng::Time::SetTimeScale(0);
    frames.Seconds(3);
    EXPECT_EQ(timer->sec(), 8);
    // Game time runs again before Stop(), so the standstill that follows can only come from
    // Stop().
    Eng::Time::SetTimeScale(1);
    timer->Stop();
    frames.Seconds(3);
    EXPECT_EQ(timer->sec(), 8);
    EXPECT_EQ(text->text, "00:08");
    // Run() on an empty timer must not complete at once or on a later frame.
    timer->sec(0);
    timer->Run();
    frames.Seconds(1);
    EXPECT_EQ(completions, 0) << "no time, no run";
}

}  // namespace
