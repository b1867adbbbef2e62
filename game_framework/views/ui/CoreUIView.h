#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/views/CoreView.h"

namespace Eng {
class RectTransform;
}

namespace OrvikCore::Game {

// Base of UI views: showing and hiding only switch the view's object on and off.
class CoreUIView : public CoreView {
public:
    virtual void Show() { sceneObject()->SetActive(true); }
    virtual void Hide() { sceneObject()->SetActive(false); }

    // The view's rectangle transform, looked up on first read (or once the cached one is gone).
    template <class R = Eng::RectTransform>
    R* rectTransform() {
        if (Eng::Transform* cached = _rectTransformCached.Get()) return static_cast<R*>(cached);
        R* found = GetComponent<R>();
        _rectTransformCached = found;
        return found;
    }

protected:
    CoreUIView() = default;

private:
    Eng::Ref<Eng::Transform> _rectTransformCached;
};

// A UI element placed in scenes for cross-promotion content.
class CrossPromoView : public CoreUIView {};

}  // namespace OrvikCore::Game
