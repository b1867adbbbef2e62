#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace OrvikCore::Game {

class UpgradePropertyView;

// One aspect of an upgrade's row (its price, caption, level ...), shown from the row's model and
// refreshed on its changes.
class UpgradePropertyViewElement : public Eng::Behaviour {
public:
    UpgradePropertyView* view() const;

    // Sets the row, then the element's own set-up.
    void Init(UpgradePropertyView* view);
    virtual void InitInternal() {}
    virtual void Validate(bool animate) = 0;
    virtual void OnUpgrade() {}
    virtual void OnLevelUp() {}

protected:
    UpgradePropertyViewElement() = default;

private:
    Eng::Ref<UpgradePropertyView> _view;
};

}  // namespace OrvikCore::Game
