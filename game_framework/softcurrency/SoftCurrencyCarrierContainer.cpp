/*
 * Keeps the ordered list of carried pieces, while subclasses supply attachment, slot positions and
 * layout through the virtual hooks. Adding records a piece and then calls AddInternal; removing
 * erases it and then calls GetOutInternal and Arrange. The list holds Refs, because a piece can be
 * destroyed while it is carried.
 */
#include "game_framework/softcurrency/SoftCurrencyCarrierContainer.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game_framework/softcurrency/SoftCurrencyView.h"
#include "signals_toolkit/haptic/IHapticService.h"

namespace OrvikCore::Game {

void SoftCurrencyCarrierContainer::Fields(Eng::FieldVisitor& v) {
    LevelItem::Fields(v);
    v.Field("_maxAmount", _maxAmount);
    v.Field("_angleYMinMax", _angleYMinMax);
}

void SoftCurrencyCarrierContainer::Inject(Eng::Di::Injector& in) {
    LevelItem::Inject(in);
    in(hapticService);
}

bool SoftCurrencyCarrierContainer::HasSpace() const {
    // With a limit of 3, two held pieces leave room and three do not. The adding methods do not
    // test this, so a caller that wants the limit kept asks first.
    return _maxAmount == -1 || static_cast<int>(_items.size()) < _maxAmount;
}

bool SoftCurrencyCarrierContainer::Contains(const SoftCurrencyView* item) const {
    return std::find(_items.begin(), _items.end(), item) != _items.end();
}

void SoftCurrencyCarrierContainer::Add(SoftCurrencyView* item, bool resetAngles) {
    item->SetPortable();
    item->pickable = false;
    _items.emplace_back(item);
    AddInternal(item);
    if (resetAngles) item->transform()->SetLocalRotation(Eng::Quaternion::identity);
}

// A single Add does no layout, so the whole batch costs one Arrange.
void SoftCurrencyCarrierContainer::Add(const std::vector<SoftCurrencyView*>& newItems) {
    for (SoftCurrencyView* item : newItems) Add(item);
    Arrange(false);
}

void SoftCurrencyCarrierContainer::AddWithAnimation(SoftCurrencyView* item, std::function<void()> onAnimationComplete) {
    if (Contains(item)) return;
    // The angles are kept so that the turn starts from the piece's present rotation. The piece
    // must be in the list before GetPositionForNew is asked for its slot.
    Add(item, false);
    Eng::Transform* t = item->transform();
    const float angle = Eng::Random::Range(_angleYMinMax.x, _angleYMinMax.y);
    Eng::Tweens::LocalRotate(t, Eng::Vector3(0, angle, 0), 0.3f).SetLink(item->sceneObject());
    // The carrier may be destroyed during the jump; the Ref then yields null, and neither the
    // callback nor the haptic runs.
    Eng::Ref<SoftCurrencyCarrierContainer> self(this);
    Eng::Tweens::LocalJump(t, GetPositionForNew(item), 1.0f, 1, 0.3f)
        .SetId(item)
        .SetLink(item->sceneObject())
        .OnComplete([self, done = std::move(onAnimationComplete)] {
            SoftCurrencyCarrierContainer* carrier = self.Get();
            if (!carrier) return;
            carrier->Arrange(false);
            if (done) done();
            if (carrier->hapticService) carrier->hapticService->Selection();
        });
}

SoftCurrencyView* SoftCurrencyCarrierContainer::GetLast() {
    // A carried piece destroyed by someone else no longer counts.
    while (!_items.empty() && !_items.back()) _items.pop_back();
    return _items.empty() ? nullptr : _items.back().Get();
}

void SoftCurrencyCarrierContainer::GetOut(SoftCurrencyView* item) {
    auto it = std::find(_items.begin(), _items.end(), item);
    if (it == _items.end()) {
        Eng::Debug::LogError("Doesn't contain this item: " + (item ? item->sceneObject()->name() : std::string("null")));
        return;
    }
    // Erased first, so the hook and the layout see the stack without the piece.
    _items.erase(it);
    GetOutInternal(item);
    Arrange(true);
}

SoftCurrencyView* SoftCurrencyCarrierContainer::GetOutLast() {
    SoftCurrencyView* last = GetLast();
    if (!last) return nullptr;
    GetOut(last);
    return last;
}

}  // namespace OrvikCore::Game
