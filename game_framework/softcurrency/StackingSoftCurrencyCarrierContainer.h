#pragma once

#include "engine/scene/Ref.h"
#include "game_framework/softcurrency/SoftCurrencyCarrierContainer.h"

namespace OrvikCore::Game {

class BoundsMBArrangeChildren;

// Carried pieces are children of a bounds arranger, which stacks them by their boxes.
class StackingSoftCurrencyCarrierContainer : public SoftCurrencyCarrierContainer {
public:
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void AddInternal(SoftCurrencyView* item) override;
    void GetOutInternal(SoftCurrencyView* item) override;
    // With animation every piece slides to its place in 0.05 s.
    void Arrange(bool animate) override;
    // The slot of the newest child.
    Eng::Vector3 GetPositionForNew(SoftCurrencyView* item) override;

    Eng::Ref<BoundsMBArrangeChildren> _arrangeChildrenContainer;
};

}  // namespace OrvikCore::Game
