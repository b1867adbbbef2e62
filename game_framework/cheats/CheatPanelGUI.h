#pragma once

#include <utility>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "game_framework/cheats/ICheatPanelGUI.h"
#include "game_framework/settings/CheatAndDebugSettings.h"

namespace Eng {
class SceneObject;
class Transform;
}  // namespace Eng

namespace OrvikCore::Game {

// The cheat panel over the immediate-mode GUI, laid out in design units: `designWidth` units
// across the screen at `multScale`, its margins and paddings from the settings, a close button,
// the title "Cheat Panel" and a scroll view (its vertical bar always shown) holding what the
// onGUI handlers draw. The backdrop object shows while the panel does.
class CheatPanelGUI final : public ICheatPanelGUI {
public:
    // Instantiates the backdrop template under `parent`, inactive.
    CheatPanelGUI(const CheatAndDebugSettings::CheatPanel& settings, Eng::Transform* parent);

    bool active() const override { return _active; }
    void SetActive(bool value) override;
    // Draws only while active.
    void DrawPanel() override;
    GuiHandlerId AddOnGUI(GuiHandler handler) override;
    void RemoveOnGUI(GuiHandlerId id) override;

    // The scale of GUI units to pixels and the size handed to the handlers on this screen.
    float Scale() const;
    Eng::Vector2 HandlerArea() const;
    int handlerCount() const { return static_cast<int>(_onGUI.size()); }

    Eng::Ref<Eng::SceneObject> overlay;

private:
    const CheatAndDebugSettings::CheatPanel& _settings;
    bool _active = false;
    std::vector<std::pair<GuiHandlerId, GuiHandler>> _onGUI;
    GuiHandlerId _lastId = 0;
    Eng::Vector2 _scrollPosition;
};

}  // namespace OrvikCore::Game
