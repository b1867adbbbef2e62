#pragma once

#include <vector>

#include "engine/data/FieldVisitor.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/collections/CachedChildrenList.h"

namespace OrvikSDK::Modules::IdleArcade {

// A row of units of one kind: the designer's list, or the units below this object in hierarchy
// order; a unit's index is its place in the row. Some places can be bought by a rewarded video.
template <class TUnit>
class BuyableUnits : public OrvikCore::Game::CachedChildrenList<TUnit> {
public:
    // Units not yet buyable are hidden instead of shown locked.
    bool IsHideWhenLocked() const { return _hideWhenLocked; }
    bool IsEnabledRvBuying() const { return _enableRvBuying; }
    // The indexes of the units bought by a rewarded video, ascending.
    const std::vector<int>& rvOpenUnitNums() const { return _unitNumsBuyingViaRv; }
    // The row's last unit is bought by a rewarded video too.
    bool lastBuysViaRv() const { return _lastBuysViaRv; }

    // With a lock overlay, shows either the overlay or the row; without one, nothing changes.
    void SetLocked(bool value) {
        Eng::SceneObject* overlay = _lockOverlay.Get();
        if (!overlay) return;
        overlay->SetActive(value);
        this->sceneObject()->SetActive(!value);
    }

    void Fields(Eng::FieldVisitor& v) override {
        OrvikCore::Game::CachedChildrenList<TUnit>::Fields(v);
        v.Field("_hideWhenLocked", _hideWhenLocked);
        v.Field("_enableRvBuying", _enableRvBuying);
        v.Field("_unitNumsBuyingViaRv", _unitNumsBuyingViaRv);
        v.Field("_lastBuysViaRv", _lastBuysViaRv);
        v.Field("_lockOverlay", _lockOverlay);
    }

protected:
    bool _hideWhenLocked = false;
    bool _enableRvBuying = false;
    std::vector<int> _unitNumsBuyingViaRv;
    bool _lastBuysViaRv = false;
    Eng::Ref<Eng::SceneObject> _lockOverlay;
};

}  // namespace OrvikSDK::Modules::IdleArcade
