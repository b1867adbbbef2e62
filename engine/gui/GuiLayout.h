#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Eng {

// Immediate-mode controls that lay themselves out in call order, one below the other, or side by
// side inside a horizontal group, in GUI units (see Gui). Buttons and labels take the width
// they are given: the whole width of a vertical group, an equal share of a horizontal one.
class GuiLayout {
public:
    // A vertical group `width` units wide; the style "Box" frames and fills it.
    static void BeginVertical(std::string_view style, float width);
    static void EndVertical();
    static void BeginHorizontal();
    static void EndHorizontal();

    static void Label(std::string_view text);
    // True in the frame the button is clicked.
    static bool Button(std::string_view text);
    // A one-line field `width` units wide editing `text`; true when the text changed this frame.
    static bool TextField(std::string& text, float width);
    // A row of buttons `width` units wide, one per text, with `selected` shown pressed. Gives the
    // index clicked this frame, else `selected`.
    static int Toolbar(int selected, const std::vector<std::string>& texts, float width);

    static void Reset();
};

}  // namespace Eng
