/*
 * Steps the engine in a loop at a fixed 60 frames per game second, without pacing itself to real
 * time. Signal handlers hooked before the loop set the time of the one touch, and the loop polls
 * that time between steps.
 */
#include "app/HeadlessRun.h"

#include "app/StopSignals.h"
#include "engine/camera/Screen.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game_content/startup/GameStartup.h"
#include "game_framework/levels/Level.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/signals/OCSgnl.h"

namespace {
constexpr double kFrame = 1.0 / 60.0;
// The scripted touch comes this long after the first level is ready.
constexpr double kTouchAfterReady = 1.0;
}  // namespace

int RunHeadless(GameCore::GameScene::GameStartup& game, double seconds) {
    // Negative until the first level reports ready, so the touch can't fire before that.
    double touchAt = -1.0;
    auto run = OrvikCore::Game::LevelManager::onLevelRun.Once([&](OrvikCore::Game::Level* level) {
        level->hub->Get<OrvikCore::Game::OCSgnl::LevelSignals::Ready>()->Once(
            [&](OrvikCore::Game::Level*) { touchAt = Eng::Time::unscaledTimeAsDouble() + kTouchAfterReady; });
    });
    const Eng::Vector2 centre(Eng::Screen::width() * 0.5f, Eng::Screen::height() * 0.5f);
    bool touched = false;
    while (!StopRequested() && !Eng::Application::quitRequested() &&
           Eng::Time::unscaledTimeAsDouble() + kFrame * 0.5 < seconds) {
        if (!touched && touchAt >= 0.0 && Eng::Time::unscaledTimeAsDouble() >= touchAt) {
            touched = true;
            Eng::Input::FeedTouchDown(0, centre);
            game.engine().Step(kFrame);
            Eng::Input::FeedTouchUp(0, centre);  // lifted in the next frame
            continue;
        }
        game.engine().Step(kFrame);
    }
    // The handler refers to the local touchAt, so if no level has run it must come off the static
    // signal before this function returns.
    if (run->IsAddedToSignal()) run->Off();
    return Eng::Application::quitRequested() ? Eng::Application::exitCode() : 0;
}
