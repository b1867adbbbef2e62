#pragma once

#include "engine/tween/Tween.h"

namespace OrvikCore::Game {

// A view whose appearance its owner plays: it fills the given sequence (a new one when the handle
// is empty) and returns it.
class IHaveAppearAnimation {
public:
    virtual ~IHaveAppearAnimation() = default;
    virtual Eng::Sequence AppearAnimation(Eng::Sequence seq) = 0;
};

}  // namespace OrvikCore::Game
