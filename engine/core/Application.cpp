/*
 * Keeps the application's requests and settings in one process-wide record that the static methods
 * read and write. Quitting and opening a URL only note the request here; nothing happens until a
 * caller polls quitRequested() or openedUrls().
 */
#include "engine/core/Application.h"

#include "engine/core/ProcessState.h"

namespace Eng {
namespace {
struct State {
    bool quit = false;
    int exitCode = 0;
    int targetFrameRate = -1;
    bool mobile = false;
    std::vector<std::string> urls;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

void Application::Quit(int exitCode) {
    S().quit = true;
    S().exitCode = exitCode;
}
bool Application::quitRequested() { return S().quit; }
int Application::exitCode() { return S().exitCode; }
void Application::OpenURL(std::string_view url) { S().urls.emplace_back(url); }
const std::vector<std::string>& Application::openedUrls() { return S().urls; }
int Application::targetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { S().targetFrameRate = framesPerSecond; }
bool Application::isMobilePlatform() { return S().mobile; }
void Application::SetMobilePlatform(bool mobile) { S().mobile = mobile; }
// Assigning a fresh State puts every field back to its default initialiser, so a field added there
// is covered too.
void Application::Reset() { S() = State{}; }
ENG_REGISTER_PROCESS_RESET(Platform, &Application::Reset);

}  // namespace Eng
