#pragma once

#include <functional>

namespace OrvikCore::Game {

// The developer's cheat panel: a scrollable window into which any module draws its own controls
// from its handler of onGUI, laid out one below the other (Eng::GuiLayout). Bound in the root
// container only while the cheat module is on; users take it as optional.
class ICheatPanelGUI {
public:
    // Called with the width and height (GUI units) left for the controls.
    using GuiHandler = std::function<void(float width, float height)>;
    using GuiHandlerId = int;

    virtual ~ICheatPanelGUI() = default;

    virtual bool active() const = 0;
    virtual void SetActive(bool value) = 0;
    virtual void DrawPanel() = 0;
    // The onGUI event: handlers run in the order they were added.
    virtual GuiHandlerId AddOnGUI(GuiHandler handler) = 0;
    virtual void RemoveOnGUI(GuiHandlerId id) = 0;
};

}  // namespace OrvikCore::Game
