/*
 * Carries a money piece through its life: the pool hands it out, a spawner gives it a capacity and
 * a physics mode, a trigger contact reports a pick, and a despawn hides it again. SetCapacity and
 * SetVariant both end in Show, which leaves at most one look of the list visible. SetDynamic and
 * SetPortable are opposites that act on the rigid body and on the colliders of all looks, so a
 * later change of look keeps the mode.
 */
#include "game_framework/softcurrency/SoftCurrencyView.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game_framework/arrangers/BoundsMB.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/softcurrency/SC3DVariant.h"
#include "game_framework/softcurrency/SoftCurrencyConsumer.h"
#include "signals_toolkit/utils/TransformExtensions.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(SC3DVariant);
ENG_REGISTER_TYPE(BillScView);

void SC3DVariant::Fields(Eng::FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("_collider", _collider);
    v.Field("_sensor", _sensor);
}

void SoftCurrencyView::Fields(Eng::FieldVisitor& v) {
    LevelItem::Fields(v);
    v.Field("_variants", _variants);
    v.Field("capacity", capacity);
    v.Field("returnToPoolOnPickUp", returnToPoolOnPickUp);
}

Eng::Rigidbody* SoftCurrencyView::rigidbody() {
    // A missing body is not remembered, so the lookup repeats on later calls until one is found.
    if (!_rigidbody) _rigidbody = GetComponent<Eng::Rigidbody>();
    return _rigidbody.Get();
}

BoundsMB* SoftCurrencyView::boundsMB() {
    // The flag records absence too, so a piece without a box is searched once.
    if (!_boundsLookedUp) {
        _boundsMB = GetComponent<BoundsMB>();
        _boundsLookedUp = true;
    }
    return _boundsMB.Get();
}

void SoftCurrencyView::Show(SC3DVariant* variant) {
    // Hides the whole list, so it does not matter which looks were on before; a null variant
    // leaves them all hidden.
    for (const Eng::Ref<SC3DVariant>& each : _variants)
        if (SC3DVariant* v = each.Get()) v->sceneObject()->SetActive(false);
    if (variant) variant->sceneObject()->SetActive(true);
    _activeVariant = variant;
}

void SoftCurrencyView::SetCapacity(int value) {
    // Stored ahead of the checks, so the amount holds even when no look can be chosen.
    capacity = value;
    const std::vector<int>& thresholds = GameCoreSettings::def().softCurrency.variantsMaxCapacity;
    if (thresholds.size() != _variants.size()) {
        Eng::Debug::LogError("Amount of items should be equal.");
        return;
    }
    if (_variants.empty()) return;
    // The comparison below is strict: with thresholds 10, 50 and 100, a value of 9 gives index 0,
    // 10 gives 1, and 100 or more matches none and keeps the last index, 2.
    std::size_t index = _variants.size() - 1;
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        if (thresholds[i] > value) {
            index = i;
            break;
        }
    }
    SC3DVariant* variant = _variants[index].Get();
    Show(variant);
    // Arrangers stack pieces by their boxes, so the box follows the look.
    if (BoundsMB* box = boundsMB(); box && variant) {
        const Eng::Bounds b = Tools::TransformExtensions::CalculateBounds(*variant->transform());
        box->center = b.center;
        box->size = b.size();
    }
}

void SoftCurrencyView::SetVariant(int index) {
    if (_variants.empty()) return;
    const int last = static_cast<int>(_variants.size()) - 1;
    // With three looks, -1 shows the first and 7 the last.
    Show(_variants[static_cast<std::size_t>(std::clamp(index, 0, last))].Get());
}

void SoftCurrencyView::SetDynamic() {
    if (Eng::Rigidbody* body = rigidbody()) {
        body->useGravity = true;
        body->isKinematic = false;
        body->constraints = Eng::RigidbodyConstraints::None;
    }
    for (const Eng::Ref<SC3DVariant>& each : _variants)
        if (SC3DVariant* v = each.Get(); v && v->collider()) v->collider()->SetEnabled(true);
}

void SoftCurrencyView::SetPortable() {
    // Tweens can be keyed to the component or to its transform; one left on either could keep
    // moving the carried piece.
    Eng::Tweens::Kill(this);
    Eng::Tweens::Kill(transform());
    if (Eng::Rigidbody* body = rigidbody()) {
        body->useGravity = false;
        body->isKinematic = true;
        body->velocity = Eng::Vector3::zero;
        body->angularVelocity = Eng::Vector3::zero;
        body->constraints = Eng::RigidbodyConstraints::FreezeAll;
    }
    for (const Eng::Ref<SC3DVariant>& each : _variants)
        if (SC3DVariant* v = each.Get(); v && v->collider()) v->collider()->SetEnabled(false);
}

void SoftCurrencyView::OnTriggerEnter(Eng::Collider* other) {
    if (!pickable || !other) return;
    SoftCurrencyConsumer* consumer = other->GetComponentInParent<SoftCurrencyConsumer>();
    if (!consumer || consumer == spawnedBy.Get() || !consumer->canPickUp) return;
    // The hook runs before the signal, since a listener may send the piece back to the pool during
    // Dispatch.
    OnPickUp();
    if (hub) hub->Get<OCSgnl::SoftCurrencySignals::Pick>()->Dispatch(this, consumer);
}

// One parent is kept for the whole pool, overwritten at each creation.
void SoftCurrencyView::Pool::OnCreated(SoftCurrencyView* item) { _parent = item->transform()->parent(); }

void SoftCurrencyView::Pool::OnSpawned(SoftCurrencyView* item) {
    item->pickable = true;
    item->sceneObject()->SetActive(true);
}

void SoftCurrencyView::Pool::OnDespawned(SoftCurrencyView* item) {
    item->sceneObject()->SetActive(false);
    // Undoes any re-parenting done while the piece was out, such as by a carrier that stacks its
    // pieces as children.
    item->transform()->SetParent(_parent.Get());
}

}  // namespace OrvikCore::Game
