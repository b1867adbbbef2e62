#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "signals_toolkit/animations/TweenAnimation.h"

#include <vector>

namespace OrvikCore::Tools {

// Plays its animations one after another in one sequence, from its first frame.
class TweenAnimationSequence : public Eng::Behaviour {
public:
    std::vector<Eng::Ref<TweenAnimation>> _animations;
    int _loops = -1;  // endless

    Eng::Sequence sequence() const { return _sequence; }

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    Eng::Sequence _sequence;
};

}  // namespace OrvikCore::Tools
