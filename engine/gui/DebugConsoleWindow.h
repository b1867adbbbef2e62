#pragma once

#include <cstdint>
#include <string>

#include "engine/gui/DebugConsole.h"
#include "engine/scene/Behaviour.h"

namespace Eng {

class Canvas;

// Draws a DebugConsole as a GUI window along the bottom of the screen: its log lines coloured by
// level (colour tags rendered), a "Clear" button and an input line that runs the typed command on
// Enter. It draws while it is active and enabled and the canvas on its object, when there is
// one, is enabled: that canvas is the console's on/off switch.
class DebugConsoleWindow : public Behaviour {
public:
    // Set by whoever owns the console; nothing is drawn without one.
    DebugConsole* console = nullptr;

    // Whether the window would draw in this frame.
    bool shown() const;
    void Fields(FieldVisitor& v) override;

protected:
    void LateUpdate() override;

private:
    void DrawLines();
    void DrawInput();

    // The canvas on its object, looked up again when the hierarchy changed.
    mutable const Canvas* _canvas = nullptr;
    mutable std::uint64_t _canvasFoundAt = 0;
    float _designWidth = 540.0f;   // screen width at which the console is drawn at scale 1
    float _heightFraction = 0.4f;  // of the screen, from the bottom
    std::string _input;
    std::size_t _linesSeen = 0;
};

}  // namespace Eng
