/*
 * Builds a tween sequence that scales listed items up to 1 one after another. StartValues puts
 * them at 0 beforehand, since building the sequence does not reset them; EndValues jumps straight
 * to the finished look. An item may carry a companion component that adds a pause or leaves it
 * out.
 */
#include "game_framework/ui/animations/ConsistentScaleAppearanceAnimation.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(ConsistentScaleAppearanceAnimation);
ENG_REGISTER_TYPE(ConsistentScaleAppearanceAnimationItem);

void ConsistentScaleAppearanceAnimationItem::Fields(Eng::FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("delayBeforeAppear", delayBeforeAppear);
}

void ConsistentScaleAppearanceAnimation::Fields(Eng::FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("duration", duration);
    v.Field("ease", ease);
    v.Field("items", items);
}

void ConsistentScaleAppearanceAnimation::StartValues() {
    for (const auto& item : items)
        if (item) item->SetLocalScale(Eng::Vector3::zero);
}

// Does not consult doNotAppearIf, so items left out of the appearance are scaled to 1 too.
void ConsistentScaleAppearanceAnimation::EndValues() {
    for (const auto& item : items)
        if (item) item->SetLocalScale(Eng::Vector3::one);
}

Eng::Sequence& ConsistentScaleAppearanceAnimation::Do(Eng::Sequence& sequence, bool reverse) {
    if (reverse) return sequence;
    for (const auto& ref : items) {
        Eng::Transform* item = ref.Get();
        if (!item) continue;
        if (auto* staged = item->GetComponent<ConsistentScaleAppearanceAnimationItem>()) {
            // Asked while the sequence is being built, not when it plays. Testing this before the
            // delay means a skipped item adds no pause either.
            if (staged->doNotAppearIf && staged->doNotAppearIf()) continue;
            if (staged->delayBeforeAppear > 0.0f) sequence.AppendInterval(staged->delayBeforeAppear);
        }
        // Two items at 0.15 seconds, the second with a 0.1 delay, run from 0 to 0.15 and from 0.25
        // to 0.4.
        sequence.Append(Eng::Tweens::Scale(item, 1.0f, duration).SetEase(ease));
    }
    return sequence;
}

Eng::Sequence ConsistentScaleAppearanceAnimation::Do(bool reverse) {
    Eng::Sequence sequence = Eng::Tweens::NewSequence();
    Do(sequence, reverse);
    return sequence;
}

}  // namespace OrvikCore::Game
