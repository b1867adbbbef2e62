#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Eng {

// Immediate-mode controls placed by rectangle, in GUI units, over Dear ImGui. Units become
// display pixels through the GUI matrix, a uniform scale (SetScale), so a panel designed for one
// screen width keeps its look on every other. Rectangles count from the top left of the group
// they are drawn in. Call only once ImmediateGui::OpenFrame() said yes in this frame.
class Gui {
public:
    // A control drawn in this GUI frame, where it landed on the display (pixels, from the top left).
    struct Control {
        std::string text;
        Rect rect;
    };

    // The uniform scale of what is drawn from now on in this frame; 1 at each frame's start.
    static void SetScale(float scale);
    static float scale();

    // A clipped area whose top left is the origin of what is placed inside; groups nest.
    static void BeginGroup(const Rect& area);
    static void EndGroup();
    // A framed, filled area with its title centred along the top.
    static void Box(const Rect& area, std::string_view title);
    // True in the frame the button is clicked.
    static bool Button(const Rect& area, std::string_view text);
    // An area that scrolls what is laid out inside it (GuiLayout), top to bottom. Gives the scroll
    // position after this frame's input; pass it back in the next frame. With `alwaysShowVertical`
    // the vertical bar shows also when everything fits; it is `scrollbarSize` units wide.
    static Vector2 BeginScrollView(const Rect& area, Vector2 scrollPosition, bool alwaysShowVertical, float scrollbarSize);
    static void EndScrollView();

    // The labels, buttons, fields (under their text) and toolbar entries drawn in the current (or
    // just closed) GUI frame, in drawing order: what a tool or a test reads and clicks on.
    static const std::vector<Control>& controls();
    // The first control with this text in the current frame's record, or null.
    static const Control* FindControl(std::string_view text);

    // Kept by the controls of this file and GuiLayout.
    static void Record(std::string_view text, const Rect& pixels);
    static float ToPixels(float units) { return units * scale(); }
    // Forgets everything (a process reset).
    static void Reset();
};

}  // namespace Eng
