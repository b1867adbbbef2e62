#pragma once

#include "engine/math/Rect.h"

namespace Eng {

// The screen in pixels, origin at the lower-left corner. Headless runs and tests set the size;
// the desktop window keeps it current. The safe area follows the size until one is set.
class Screen {
public:
    // Inline: asked many times a frame.
    static int width() { return s_width; }
    static int height() { return s_height; }
    static float dpi();
    static Rect safeArea();

    static void SetSize(int width, int height);
    static void SetSafeArea(const Rect& area);
    static void SetDpi(float dpi);
    // Back to a 1080 x 1920 portrait phone screen with no notch.
    static void Reset();

private:
    static constexpr int kPhoneWidth = 1080;
    static constexpr int kPhoneHeight = 1920;
    static inline int s_width = kPhoneWidth;
    static inline int s_height = kPhoneHeight;
};

}  // namespace Eng
