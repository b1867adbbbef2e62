#pragma once

#include <string>
#include <string_view>

#include "engine/gui/Gui.h"
#include "engine/math/Vector2.h"

namespace TestSupport {

// Drives the immediate-mode GUI without a window: the mouse and the keyboard go in through Dear
// ImGui's input, and each step is one frame of the running engine (1/60 s).
//     TestSupport::GuiDriver gui;
//     gui.Frames(2);                 // the panel stands
//     ASSERT_TRUE(gui.Click("+100"));
class GuiDriver {
public:
    void Frames(int count = 1) const;
    // Moves the mouse to the centre of the control with that text (as the last frame drew it),
    // presses it for a frame and releases it in the next. False when no such control was drawn.
    bool Click(std::string_view text) const;
    // The same at a display point (pixels from the top left).
    void ClickAt(Eng::Vector2 point) const;
    // Characters typed into the focused field, one frame.
    void Type(std::string_view text) const;
    // Backspace pressed `count` times.
    void Backspace(int count) const;
    // Empties the focused field of up to `length` characters, wherever its cursor stands.
    void Erase(int length) const;
    // The control of the last frame with that text, or null.
    static const Eng::Gui::Control* Find(std::string_view text) { return Eng::Gui::FindControl(text); }
};

}  // namespace TestSupport
