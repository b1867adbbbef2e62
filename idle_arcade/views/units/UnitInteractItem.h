#pragma once

#include "engine/scene/Ref.h"
#include "idle_arcade/views/interact/InteractItem.h"

namespace OrvikSDK::Modules::IdleArcade {

// An interact item that belongs to a unit on the same object.
template <class TUnit>
class UnitInteractItem : public InteractItem {
public:
    TUnit* unit() {
        if (!_unit) _unit = GetComponent<TUnit>();
        return _unit.Get();
    }

protected:
    UnitInteractItem() = default;

private:
    Eng::Ref<TUnit> _unit;
};

}  // namespace OrvikSDK::Modules::IdleArcade
