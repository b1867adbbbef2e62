/*
 * Steps the game until it has a canvas, opens a window shaped to the game's screen, then lets the
 * window run the frames. After each frame it checks for a quit first and the time limit second.
 */
#include "app/WindowRun.h"

#include "app/StopSignals.h"
#include "desktop/FrontEnd.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/time/Time.h"
#include "engine/ui/UISystem.h"
#include "game_content/startup/GameStartup.h"
#include "signals_toolkit/utils/TextureSpriteUtils.h"

std::optional<int> RunInWindow(GameCore::GameScene::GameStartup& game, const WindowRunOptions& options, std::string& why) {
    // The loading scene stands after a few frames; its canvases give the window its aspect. No
    // time passes in them.
    for (int i = 0; i < 10 && Eng::UISystem::Instance().canvases().empty(); ++i) game.engine().Step(0.0);
    Desktop::FrontEnd::Options front;
    const Eng::Vector2 screen(static_cast<float>(Eng::Screen::width()), static_cast<float>(Eng::Screen::height()));
    front.window.referenceResolution = Desktop::FrontEnd::ReferenceResolution(screen);
    std::unique_ptr<Desktop::FrontEnd> window = Desktop::FrontEnd::Open(front, why);
    // An empty result, unlike status 0, tells the caller that nothing was played.
    if (!window) return std::nullopt;

    // Negative means no time limit.
    const double until = options.seconds.value_or(-1.0);
    // The stop flag is tested first, so no further frame runs once a signal has come.
    while (!StopRequested() && window->RunFrame(game.engine())) {
        if (Eng::Application::quitRequested()) return Eng::Application::exitCode();
        if (until < 0.0 || Eng::Time::unscaledTimeAsDouble() < until) continue;
        if (!options.screenshot) break;
        Eng::Camera* camera = Eng::Camera::main();
        if (!camera) {
            Eng::Debug::LogError("No main camera to take the screenshot with.");
            return 1;
        }
        // A failed save gives status 1, like a missing camera, so scripts can tell that there is
        // no picture.
        if (!OrvikCore::Tools::TextureSpriteUtils::Save(*camera, nullptr, *options.screenshot)) return 1;
        Eng::Debug::Log("Screenshot written to " + *options.screenshot);
        break;
    }
    return 0;
}
