#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Eng {
class Transform;
}

namespace OrvikCore::Tools {

// A tween set up by a designer on an object; the tween is made when asked for.
class TweenAnimation : public Eng::Behaviour {
public:
    enum class Kind { LocalMove, Move, LocalRotate, Scale, Fade };

    Kind kind = Kind::LocalMove;
    Eng::Ref<Eng::Transform> target;  // its own transform when none is set
    Eng::Vector3 endValue;            // a fade reads x as the alpha
    float duration = 1.0f;
    float delay = 0.0f;
    Eng::Ease ease = Eng::Ease::OutQuad;
    int loops = 1;
    Eng::LoopType loopType = Eng::LoopType::Restart;
    bool relative = false;

    // A new tween as configured; a fade works on the target's canvas group (a dead tween when it has
    // none).
    Eng::Tween CreateTween();

    void Fields(Eng::FieldVisitor& v) override;
};

}  // namespace OrvikCore::Tools
