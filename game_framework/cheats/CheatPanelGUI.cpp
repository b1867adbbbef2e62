/*
 * Draws the cheat panel anew on each DrawPanel call, in scaled GUI units, and hands the room
 * inside its scroll view to the registered handlers. SetActive keeps the drawn panel and the
 * backdrop object in step, and drawing stops while the panel is inactive. Handlers, the scroll
 * position and the active flag live here between calls. The settings are held by reference, so
 * they must outlive the panel.
 */
#include "game_framework/cheats/CheatPanelGUI.h"

#include <algorithm>
#include <exception>

#include "engine/camera/Screen.h"
#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/gui/Gui.h"
#include "engine/scene/SceneObject.h"

namespace OrvikCore::Game {

CheatPanelGUI::CheatPanelGUI(const CheatAndDebugSettings::CheatPanel& settings, Eng::Transform* parent)
    : _settings(settings) {
    const Eng::AssetRef& blueprint = settings.canvasBlueprint;
    Eng::SceneObject* prefab = blueprint.IsValid() ? Eng::Assets::LoadTemplate(blueprint.key()) : nullptr;
    // With no template the overlay stays empty and the panel works without a backdrop, since
    // SetActive checks the reference.
    if (!prefab) return;
    Eng::SceneObject* instance = Eng::Instantiate(prefab, parent);
    if (!instance) return;
    instance->SetActive(false);
    overlay = instance;
}

void CheatPanelGUI::SetActive(bool value) {
    _active = value;
    if (Eng::SceneObject* backdrop = overlay.Get()) backdrop->SetActive(value);
}

// Pixels per GUI unit: a 1080 pixel wide screen with designWidth 540 and multScale 1 gives 2. At
// multScale 2 it gives 4, so only 270 units fit across, which is why widths start from designWidth
// / multScale.
float CheatPanelGUI::Scale() const {
    return static_cast<float>(Eng::Screen::width()) / _settings.designWidth * _settings.multScale;
}

// Repeats the arithmetic of DrawPanel without drawing, so a change to the layout there must be
// made here too.
Eng::Vector2 CheatPanelGUI::HandlerArea() const {
    const CheatAndDebugSettings::CheatPanel& p = _settings;
    const float w = p.designWidth / p.multScale - p.marginRight - p.marginLeft - (p.paddingRight + p.paddingLeft);
    const float h = static_cast<float>(Eng::Screen::height()) / Scale() - p.marginBottom - p.marginTop -
                    (p.paddingTop + p.paddingBottom);
    return {w - p.scrollbarSize, h};
}

void CheatPanelGUI::DrawPanel() {
    if (!_active) return;
    const CheatAndDebugSettings::CheatPanel& p = _settings;
    Eng::Gui::SetScale(Scale());
    float w = p.designWidth / p.multScale - p.marginRight - p.marginLeft;
    float h = static_cast<float>(Eng::Screen::height()) / Scale() - p.marginBottom - p.marginTop;
    Eng::Gui::BeginGroup({p.marginLeft, p.marginTop, w, h});
    // A click clears the active flag, but this pass still draws to its end, so the groups opened
    // here are closed as usual. The next call returns early.
    if (Eng::Gui::Button({w - 25.0f, 5.0f, 20.0f, 20.0f}, "x")) SetActive(false);
    Eng::Gui::Box({0.0f, 0.0f, w, h}, "Cheat Panel");
    w -= p.paddingRight + p.paddingLeft;
    h -= p.paddingTop + p.paddingBottom;
    Eng::Gui::BeginGroup({p.paddingRight, p.paddingTop, w, h});
    _scrollPosition = Eng::Gui::BeginScrollView({0.0f, 0.0f, w, h}, _scrollPosition, true, p.scrollbarSize);
    // A handler may add or remove handlers: the ones present when drawing began are drawn.
    const auto handlers = _onGUI;
    for (const auto& [id, handler] : handlers) {
        try {
            // The width leaves out the scrollbar, so controls do not run under it.
            handler(w - p.scrollbarSize, h);
        } catch (const std::exception& e) {
            // The panel's groups must still close.
            Eng::Debug::LogException(e);
        }
    }
    Eng::Gui::EndScrollView();
    Eng::Gui::EndGroup();
    Eng::Gui::EndGroup();
}

// Ids count up from 1 and are not given again after a removal, so an old id cannot remove a newer
// handler.
ICheatPanelGUI::GuiHandlerId CheatPanelGUI::AddOnGUI(GuiHandler handler) {
    _onGUI.emplace_back(++_lastId, std::move(handler));
    return _lastId;
}

// An id that is not in the list changes nothing.
void CheatPanelGUI::RemoveOnGUI(GuiHandlerId id) {
    std::erase_if(_onGUI, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace OrvikCore::Game
