/*
 * Turns a left click on a fully opaque window into onClick; a window without a canvas group
 * ignores pointer clicks.
 */
#include "game_framework/ui/levelend/LevelEndWindow.h"

#include "engine/scene/SceneObject.h"

namespace OrvikCore::Game {

void LevelEndWindow::Init() {
    GlassUIWindow::Init();
    sceneObject()->SetActive(false);
}

void LevelEndWindow::OnPointerClick(Eng::PointerEventData& eventData) {
    if (!allowOnClick || eventData.button != Eng::InputButton::Left) return;
    if (!_group || _group->alpha < 1.0f) return;
    DispatchClick();
}

void LevelEndWindow::DispatchClick() {
    if (_clicked) return;
    // Set before the dispatch, so a listener that leads back here cannot fire it again.
    _clicked = true;
    onClick.Dispatch();
}

}  // namespace OrvikCore::Game
