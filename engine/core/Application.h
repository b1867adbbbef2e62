#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Eng {

// What the game asks of the application. Nothing leaves the process: a quit is recorded for the
// host loop to honour, and opened URLs are recorded (the desktop host may hand them on).
class Application {
public:
    static void Quit(int exitCode = 0);
    static bool quitRequested();
    static int exitCode();
    static void OpenURL(std::string_view url);
    static const std::vector<std::string>& openedUrls();
    // The frame rate the host loop aims for; -1 (the default) leaves it to the host.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // Whether the program acts as a mobile build: the start-up sets it from the mediation kit's
    // settings or the command line; off on the desktop.
    static bool isMobilePlatform();
    static void SetMobilePlatform(bool mobile);
    static void Reset();
};

}  // namespace Eng
