#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Eng {
class Canvas;
class RectTransform;
}  // namespace Eng

namespace OrvikCore::Game {

// Marks the scene's main UI canvas; the scene installer binds it.
class MainCanvas : public Eng::Behaviour {
public:
    // Its own canvas and rectangle, looked up on first use and kept.
    Eng::Canvas* canvas();
    Eng::RectTransform* rectTransform();

private:
    Eng::Ref<Eng::Canvas> _canvas;
    Eng::Ref<Eng::RectTransform> _rectTransform;
};

}  // namespace OrvikCore::Game
