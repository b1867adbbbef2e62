#pragma once

#include <optional>
#include <string>

namespace GameCore::GameScene {
class GameStartup;
}

struct WindowRunOptions {
    // Real seconds to play; none: until the window is closed.
    std::optional<double> seconds;
    // Where the last frame goes as PNG when the seconds are up.
    std::optional<std::string> screenshot;
};

// Opens the game's window, in the portrait aspect of its canvases, and plays until the window is
// closed, a stop signal comes, the game quits (its exit code is the status) or the seconds are
// up. Nothing when no window opens: `why` says why, and the caller runs headless. Otherwise the
// exit status.
std::optional<int> RunInWindow(GameCore::GameScene::GameStartup& game, const WindowRunOptions& options, std::string& why);
