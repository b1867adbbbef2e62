#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "idle_arcade/views/buying/BuySpot.h"
#include "idle_arcade/views/buying/BuyableItem.h"

namespace OrvikSDK::Modules::IdleArcade {

// A buyable item shown through a buy spot on the floor. BuyableItemWithBuySpot<> is the plain
// item; BuyableItemWithBuySpot<TUnit> also shows its unit's visual once bought.
template <class... TUnit>
class BuyableItemWithBuySpot;

template <>
class BuyableItemWithBuySpot<> : public BuyableItem {
public:
    BuySpot* buySpot() const { return _buySpot.Get(); }
    void NoMoney() override;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    BuyableItemWithBuySpot() = default;

    // Hidden hides the item; Locked and Open show the spot locked or not; Bought hides the spot.
    void ValidateStateInternal() override;
    void SetAsRvInternal(bool value) override;
    void ValidatePriceInternal() override;

    Eng::Ref<BuySpot> _buySpot;
};

template <class TUnit>
class BuyableItemWithBuySpot<TUnit> : public BuyableItemWithBuySpot<> {
public:
    // The unit on the item's own object, found at the first use.
    TUnit* unit() {
        if (!_unit) _unit = GetComponent<TUnit>();
        return _unit.Get();
    }

protected:
    BuyableItemWithBuySpot() = default;

    void ValidateStateInternal() override {
        BuyableItemWithBuySpot<>::ValidateStateInternal();
        if (TUnit* u = unit())
            if (Eng::SceneObject* visual = u->visual()) visual->SetActive(state() == BuyableItemState::Bought);
    }

private:
    Eng::Ref<TUnit> _unit;
};

}  // namespace OrvikSDK::Modules::IdleArcade
