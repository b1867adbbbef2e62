#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace OrvikCore::Game {

// The parent of the windows made at run time; one in the game scene's canvas.
class WindowContainer : public Eng::Behaviour {
public:
    Eng::RectTransform* rectTransform() {
        if (!_rectTransformCached) _rectTransformCached = GetComponent<Eng::RectTransform>();
        return _rectTransformCached.Get();
    }

private:
    Eng::Ref<Eng::RectTransform> _rectTransformCached;
};

}  // namespace OrvikCore::Game
