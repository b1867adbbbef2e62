#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Eng {
class RectTransform;
}

namespace OrvikCore::Game {

// Where pop-ups hang: one container for pop-ups placed over world points, one for pop-ups that
// belong to the interface.
class PopUpContainer : public Eng::Behaviour {
public:
    // Its own rectangle, looked up on first use and kept.
    Eng::RectTransform* rectTransform();

protected:
    PopUpContainer() = default;

private:
    Eng::Ref<Eng::RectTransform> _rectTransform;
};

class PopUpContainerForWorld : public PopUpContainer {};
class PopUpContainerForUI : public PopUpContainer {};

}  // namespace OrvikCore::Game
