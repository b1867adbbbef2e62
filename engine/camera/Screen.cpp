#include "engine/camera/Screen.h"

#include "engine/core/ProcessState.h"

#include <algorithm>
#include <optional>

namespace Eng {
namespace {

struct State {
    int width = 1080;
    int height = 1920;
    float dpi = 440.0f;
    std::optional<Rect> safeArea;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
Rect Screen::safeArea() {
    return S().safeArea ? *S().safeArea : Rect(0, 0, static_cast<float>(S().width), static_cast<float>(S().height));
}

void Screen::SetSize(int width, int height) {
    S().width = std::max(1, width);
    S().height = std::max(1, height);
}
void Screen::SetSafeArea(const Rect& area) { S().safeArea = area; }
void Screen::SetDpi(float dpi) { S().dpi = dpi; }
void Screen::Reset() { S() = State{}; }
ENG_REGISTER_PROCESS_RESET(Platform, &Screen::Reset);

}  // namespace Eng
