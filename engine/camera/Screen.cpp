/*
 * Holds the process-wide screen size, dpi and safe area.
 */
#include "engine/camera/Screen.h"

#include "engine/core/ProcessState.h"

#include <algorithm>
#include <optional>

namespace Eng {
namespace {

struct State {
    float dpi = 440.0f;
    std::optional<Rect> safeArea;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

float Screen::dpi() { return S().dpi; }
Rect Screen::safeArea() {
    return S().safeArea ? *S().safeArea : Rect(0, 0, static_cast<float>(s_width), static_cast<float>(s_height));
}

void Screen::SetSize(int width, int height) {
    // Sizes of 0 or less become 1, so callers can divide by either one.
    s_width = std::max(1, width);
    s_height = std::max(1, height);
}
void Screen::SetSafeArea(const Rect& area) { S().safeArea = area; }
void Screen::SetDpi(float dpi) { S().dpi = dpi; }
void Screen::Reset() {
    // This also clears a set safe area, which then follows the size again.
    S() = State{};
    s_width = kPhoneWidth;
    s_height = kPhoneHeight;
}
ENG_REGISTER_PROCESS_RESET(Platform, &Screen::Reset);

}  // namespace Eng
