#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "game_framework/behaviours/TinyBehaviour.h"

#include <vector>

namespace OrvikCore::Game {

class BoundsMB;

// Lays out the objects carrying a BoundsMB (its own and its active descendants', expected on
// direct children) by their boxes. Its three lists are made once and refilled in place, since
// piles of carried items are re-arranged on every pick-up and drop.
class BoundsMBArrangeChildren : public TinyBehaviourArrange {
public:
    const Eng::Vector3& start() const { return _start; }
    void SetStart(const Eng::Vector3& value) { _start = value; }
    const Eng::Vector3& gap() const { return _gap; }
    void SetGap(const Eng::Vector3& value) { _gap = value; }

    // Collects the bounds components and their boxes, in hierarchy order.
    void Prepare();
    // One local position per collected component, in collection order.
    virtual const std::vector<Eng::Vector3>& GetChildrenPositions() = 0;
    // Moves every collected component's object to its place, all at once over the duration.
    void ValidateWithAnimation(float durationPerChildren, Eng::Ease ease);

    const std::vector<BoundsMB*>& boundsComponents() const { return _boundsMb; }

    void Fields(Eng::FieldVisitor& v) override;

protected:
    BoundsMBArrangeChildren() = default;
    void ValidateInternal(bool animate) override;

    Eng::Vector3 _start;
    Eng::Vector3 _gap;
    std::vector<BoundsMB*> _boundsMb;
    std::vector<Eng::Bounds> _bounds;
    std::vector<Eng::Vector3> _result;
};

}  // namespace OrvikCore::Game
