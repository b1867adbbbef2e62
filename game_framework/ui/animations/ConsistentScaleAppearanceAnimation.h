#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace OrvikCore::Game {

// Optional, on an item of a staged appearance: a pause before the item, or leaving it out.
class ConsistentScaleAppearanceAnimationItem : public Eng::Behaviour {
public:
    // Seconds before this item scales up, when greater than 0.
    float delayBeforeAppear = 0.0f;
    // Set by code: when it returns true the item stays out of the appearance (at scale 0).
    std::function<bool()> doNotAppearIf;

    void Fields(Eng::FieldVisitor& v) override;
};

// Child elements that appear one after another, each scaling up from nothing.
class ConsistentScaleAppearanceAnimation : public Eng::Behaviour {
public:
    float duration = 0.15f;
    Eng::Ease ease = Eng::Ease::OutQuad;
    // In order of appearance.
    std::vector<Eng::Ref<Eng::Transform>> items;

    // Every item to scale 0.
    void StartValues();
    // Every item to scale 1.
    void EndValues();
    // Appends the items' scale-ups in turn and returns the sequence. There is no reversed
    // appearance: with `reverse` the sequence comes back unchanged.
    Eng::Sequence& Do(Eng::Sequence& sequence, bool reverse);
    // The same on a new sequence.
    Eng::Sequence Do(bool reverse);

    void Fields(Eng::FieldVisitor& v) override;
};

}  // namespace OrvikCore::Game
