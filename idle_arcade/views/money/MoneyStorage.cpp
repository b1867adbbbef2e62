/*
 * Keeps a sum of money as a list of pooled bills and mirrors that sum in a save property.
 * Construct queues the pile with the kernel, Initialize subscribes to picks and may restore, and
 * Add lays out bills and saves at once. A pick only removes the bill from the list and requests an
 * arrange; Update, or OnDestroy if it comes first, writes the new sum. The bill list is the truth,
 * and the saved value is always recomputed from it.
 */
#include "idle_arcade/views/money/MoneyStorage.h"

#include <algorithm>
#include <cstdint>

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/SaveStore.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game_framework/arrangers/BoundsMBArrangeChildren.h"
#include "game_framework/signals/OCSgnl.h"
#include "signals_toolkit/haptic/IHapticService.h"
#include "signals_toolkit/utils/TransformExtensions.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(MoneyStorage);

using OrvikCore::Game::SoftCurrencyView;

void MoneyStorage::Fields(Eng::FieldVisitor& v) {
    LevelItem::Fields(v);
    v.Field("_arrangeChildrenContainer", _arrangeChildrenContainer);
    v.Field("_defaultCapacity", _defaultCapacity);
    v.Field("_startAmount", _startAmount);
    v.Field("_autoRestore", _autoRestore);
}

void MoneyStorage::Inject(Eng::Di::Injector& in) {
    LevelItem::Inject(in);
    in(pool3D)(haptic)(_store)(_kernel);
}

void MoneyStorage::Construct() {
    LevelItem::Construct();
    // Restoring waits for Initialize, which leaves owners time to set the save key.
    _kernel->AddInitializable(this);
}

void MoneyStorage::SetSaveKey(const std::string& saveKey) {
    _saveKey = saveKey + kSaveKeySuffix;
    // Drops the property bound to the former key; the next capacitySaveProperty() builds one for
    // the new key. Bills already laid out stay.
    _capacitySaveProperty.reset();
}

// Made at the first use: an owner may name the pile before the pile itself is injected.
OrvikCore::Game::TheSaveProperty<int>* MoneyStorage::capacitySaveProperty() {
    // While the key or the store is absent this yields null, and the next call tries again.
    if (!_capacitySaveProperty && !_saveKey.empty() && _store)
        _capacitySaveProperty = std::make_unique<OrvikCore::Game::TheSaveProperty<int>>(*_store, _saveKey, _startAmount);
    return _capacitySaveProperty.get();
}

void MoneyStorage::Initialize() {
    // The subscription sits on the hub and may outlast the pile, so it holds a Ref and is removed
    // once that Ref is empty.
    Eng::Ref<MoneyStorage> self(this);
    hub->Get<OrvikCore::Game::OCSgnl::SoftCurrencySignals::Pick>()
        ->On([self](SoftCurrencyView* view, OrvikCore::Game::SoftCurrencyConsumer* consumer) {
            if (MoneyStorage* pile = self.Get()) pile->OnPick(view, consumer);
        })
        ->OffWhen([self] { return !self; }, false);
    if (_autoRestore) Restore();
}

void MoneyStorage::Restore() {
    if (_restored) return;
    // Set even when no save key is known yet, so a key that arrives after this call restores
    // nothing.
    _restored = true;
    OrvikCore::Game::TheSaveProperty<int>* saved = capacitySaveProperty();
    const int sum = saved ? saved->value() : 0;
    if (sum == 0) return;
    // Rounds up so that the bills never exceed the limit: a sum of 120 gives (120 + 49) / 50 = 3
    // per bill, hence 40 bills; rounding down would give 2 and 60 bills.
    const int perBill = sum > 0 ? (sum + kMaxRestoredBills - 1) / kMaxRestoredBills : 1;
    Add(sum, false, perBill);
}

void MoneyStorage::Add(int amount, bool animate, int capacityPerOne) {
    if (capacityPerOne == -1) capacityPerOne = _defaultCapacity;
    // A bill carries at least 1: a lesser capacity would never fill the amount.
    capacityPerOne = std::max(1, capacityPerOne);
    Eng::Transform* parent = _arrangeChildrenContainer ? _arrangeChildrenContainer->transform() : transform();
    // Counts money, not bills, in 64 bits, since the last step may pass the int range. An amount
    // of 12 at 5 per bill gives bills of 5, 5 and 2 at s = 0, 5 and 10, with scale-in delays of 0,
    // 0.5 and 1 s. Zero or a negative amount lays none.
    for (std::int64_t s = 0; s < amount; s += capacityPerOne) {
        SoftCurrencyView* bill = pool3D->Spawn();
        if (!bill) break;
        bill->SetPortable();
        bill->SetCapacity(static_cast<int>(std::min<std::int64_t>(capacityPerOne, amount - s)));
        bill->pickable = true;
        bill->spawnedBy = nullptr;  // a pooled bill may come back from a carrier: anyone may pick it here
        _scViews.emplace_back(bill);
        Eng::Transform* t = bill->transform();
        t->SetParent(parent, false);
        OrvikCore::Tools::TransformExtensions::Reset(*t);
        // Ends tweens left from the bill's previous use, which would otherwise go on moving it
        // inside the pile.
        Eng::Tweens::Kill(t);
        if (!animate) continue;
        t->SetLocalScale(Eng::Vector3::zero);
        t->SetLocalRotation(Eng::Quaternion::identity);
        Eng::Tweens::Scale(t, 1.0f, kScaleInDuration)
            .SetEase(Eng::Ease::OutBack)
            .SetDelay(kScaleInDelayPerMoney * static_cast<float>(s))
            .SetId(t);
    }
    // Places the new bills at once; the Arrange below asks for the animated pass later.
    if (_arrangeChildrenContainer) _arrangeChildrenContainer->Validate();
    SaveAmount();
    Arrange();
}

void MoneyStorage::Arrange() {
    _requestArrange = true;
    // Each call restarts the wait, so picks at 0, 0.2 and 0.4 s lead to a single close-up and a
    // single save at about 0.65 s.
    _requestArrangeCooldown = kArrangeCooldown;
}

int MoneyStorage::amount() const {
    int sum = 0;
    // A bill that no longer exists counts for nothing.
    for (const Eng::Ref<SoftCurrencyView>& bill : _scViews)
        if (bill) sum += bill->capacity;
    return sum;
}

void MoneyStorage::SaveAmount() {
    if (OrvikCore::Game::TheSaveProperty<int>* saved = capacitySaveProperty()) saved->value(amount());
}

void MoneyStorage::OnPick(SoftCurrencyView* view, OrvikCore::Game::SoftCurrencyConsumer*) {
    if (!sceneObject()->activeInHierarchy()) return;
    // The hub's signal is not specific to this pile, so a bill that is not in the list is ignored.
    const auto it = std::find(_scViews.begin(), _scViews.end(), view);
    if (it == _scViews.end()) return;
    if (haptic) haptic->Selection();
    // Removed now, so the delayed save no longer counts it; until then the saved sum still
    // includes this bill.
    _scViews.erase(it);
    Arrange();
}

void MoneyStorage::Update() {
    if (!_requestArrange) return;
    _requestArrangeCooldown -= Eng::Time::deltaTime();
    if (_requestArrangeCooldown > 0) return;
    _requestArrange = false;
    if (_arrangeChildrenContainer) _arrangeChildrenContainer->ValidateWithAnimation(kArrangeDuration, Eng::Ease::OutQuad);
    SaveAmount();
}

// A pick the pile has not written yet is written now, as the scene or the program ends.
void MoneyStorage::OnDestroy() {
    LevelItem::OnDestroy();
    // With no request pending, the last save already matches the pile.
    if (!_requestArrange) return;
    _requestArrange = false;
    SaveAmount();
}

}  // namespace OrvikSDK::Modules::IdleArcade
