#pragma once

#include "engine/core/Engine.h"

struct ImGuiContext;

namespace Eng {

// The immediate-mode GUI (Dear ImGui) that cheat panels and debug displays draw with: whoever
// draws asks for the Context once, and then, in each engine frame it draws in, opens the GUI frame
// (OpenFrame) before its ImGui calls during its updates. The frame closes at the end of the engine
// frame, so its draw data waits for the front end to draw it (ImGui::GetDrawData()). A frame in
// which nothing draws runs no GUI frame at all, but for the first one after drawing stopped: its
// empty GUI frame takes the last drawing off the display and lets go of the pointer and keys.
// Without a front end the GUI runs headless: its display is the Screen and its time step the
// frame's, so tests can draw and inspect it.
class ImmediateGui final : public EngineSystem {
public:
    static ImmediateGui& Instance();
    // The process's context, made on first use (no settings file is written), and current.
    static ImGuiContext* Context();
    // Ends the context (part of the process reset), unless the window's GUI backends hold it.
    static void Reset();

    // Opens this engine frame's GUI frame unless it is open already. True when ImGui calls are
    // allowed now: there is a context, and the frame's input was read and its end not reached.
    bool OpenFrame();
    // Whether the GUI frame is open.
    bool frameOpen() const { return _frameOpen; }

    void BeforeUpdate() override;
    void EndOfFrame() override;
    // Plugged into every new engine.
    static EngineSystem& ForNewEngine();

private:
    ImmediateGui() = default;
    void NewFrame();
    bool _frameOpen = false;
    bool _drawTime = false;   // between the frame's input and its end
    bool _drawnLast = false;  // the last GUI frame was opened by someone drawing
};

}  // namespace Eng
