/*
 * Finds the canvas and rectangle on its own object when asked, and looks again whenever the held
 * reference is empty.
 */
#include "game_framework/ui/MainCanvas.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(MainCanvas);

Eng::Canvas* MainCanvas::canvas() {
    if (!_canvas) _canvas = GetComponent<Eng::Canvas>();
    return _canvas.Get();
}

Eng::RectTransform* MainCanvas::rectTransform() {
    // Stays null when the transform is not a RectTransform.
    if (!_rectTransform) _rectTransform = dynamic_cast<Eng::RectTransform*>(transform());
    return _rectTransform.Get();
}

}  // namespace OrvikCore::Game
