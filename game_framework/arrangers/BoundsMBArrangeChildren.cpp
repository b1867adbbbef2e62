/*
 * Collects the boxes of an object's items and moves the items to the positions a subclass
 * computes, either directly or by tweens. Both moves call GetChildrenPositions before they read
 * _boundsMb, because the implementations run Prepare there and so refill that list.
 */
#include "game_framework/arrangers/BoundsMBArrangeChildren.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "game_framework/arrangers/BoundsMB.h"

namespace OrvikCore::Game {

using Eng::Vector3;

void BoundsMBArrangeChildren::Fields(Eng::FieldVisitor& v) {
    TinyBehaviourArrange::Fields(v);
    v.Field("_start", _start);
    v.Field("_gap", _gap);
}

void BoundsMBArrangeChildren::Prepare() {
    _bounds.clear();
    _result.clear();
    GetComponentsInChildren(_boundsMb);
    for (const BoundsMB* b : _boundsMb) _bounds.push_back(b->ToBounds());
}

void BoundsMBArrangeChildren::ValidateInternal(bool) {
    const std::vector<Vector3>& positions = GetChildrenPositions();
    // Both lengths bound the loop, so items without a computed position stay where they are.
    for (std::size_t i = 0; i < _boundsMb.size() && i < positions.size(); ++i)
        _boundsMb[i]->transform()->SetLocalPosition(positions[i]);
}

void BoundsMBArrangeChildren::ValidateWithAnimation(float durationPerChildren, Eng::Ease ease) {
    const std::vector<Vector3>& positions = GetChildrenPositions();
    for (std::size_t i = 0; i < _boundsMb.size() && i < positions.size(); ++i) {
        Eng::Transform* t = _boundsMb[i]->transform();
        Eng::Tweens::LocalMove(t, positions[i], durationPerChildren).SetEase(ease).SetId(t);
    }
}

}  // namespace OrvikCore::Game
