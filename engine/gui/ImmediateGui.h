#pragma once

#include "engine/core/Engine.h"

struct ImGuiContext;

namespace Eng {

// The immediate-mode GUI (Dear ImGui) that cheat panels and debug displays draw with: whoever
// draws asks for the Context once, and from the next engine frame on, every frame opens a GUI frame
// after input is read, in which game code calls ImGui functions during its updates, and closes it
// at the end of the frame, so the last frame's draw data waits for the front end to draw it
// (ImGui::GetDrawData()). Without a front end the GUI runs headless: its display is the Screen and
// its time step the frame's, so tests can draw and inspect it.
class ImmediateGui final : public EngineSystem {
public:
    static ImmediateGui& Instance();
    // The process's context, made on first use (no settings file is written), and current.
    static ImGuiContext* Context();
    // Ends the context (part of the process reset), unless the window's GUI backends hold it.
    static void Reset();

    // Whether ImGui calls are allowed now (between the frame's input and its end).
    bool frameOpen() const { return _frameOpen; }

    void BeforeUpdate() override;
    void EndOfFrame() override;
    // Plugged into every new engine.
    static EngineSystem& ForNewEngine();

private:
    ImmediateGui() = default;
    bool _frameOpen = false;
};

}  // namespace Eng
