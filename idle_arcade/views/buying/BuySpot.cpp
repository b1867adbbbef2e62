/*
 * Shows whether a spot can be bought and how, and scales a chosen transform when the main
 * character touches the sensor. SetLocked and SetAsRv switch the lock, badge and price objects,
 * and _isRv remembers the choice between badge and price across a lock. Awake subscribes to the
 * sensor's contacts and OnDestroy takes the subscriptions off again. Between them the two contact
 * handlers share _scaled, which records that an enter has been accepted.
 */
#include "idle_arcade/views/buying/BuySpot.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "idle_arcade/settings/IdleArcadeSettings.h"
#include "idle_arcade/views/buying/NoMoneyCallback.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "signals_toolkit/physics/ContactSignals.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(BuySpot);

using OrvikCore::Tools::Physics::ContactSignals;

namespace {

// An unset reference is skipped, so a spot may lack a lock or a badge.
void SetActive(const Eng::Ref<Eng::SceneObject>& object, bool value) {
    if (Eng::SceneObject* o = object.Get()) o->SetActive(value);
}

}  // namespace

void BuySpot::Fields(Eng::FieldVisitor& v) {
    CoreBehaviour::Fields(v);
    v.Field("_lock", _lock);
    v.Field("_txtPrice", _txtPrice);
    v.Field("_rv", _rv);
    v.Field("_isScaleOnTouch", _isScaleOnTouch);
    v.Field("_scaleOnTouchSensor", _scaleOnTouchSensor);
    v.Field("_whatToScaleOnTouch", _whatToScaleOnTouch);
    v.Field("_scaleOnTouch", _scaleOnTouch);
    v.Field("_scaleOnTouchDuration", _scaleOnTouchDuration);
    v.Field("_scaleOnTouchEase", _scaleOnTouchEase);
    v.Field("_noMoneyCallback", _noMoneyCallback);
}

// The badge is hidden first in both cases. Unlocking then lets SetAsRv pick from the remembered
// _isRv, so a video spot that is locked and unlocked again gets its badge back and not the price;
// locking hides the price as well.
void BuySpot::SetLocked(bool value) {
    _locked = value;
    SetActive(_lock, value);
    SetActive(_rv, false);
    if (!value) {
        SetAsRv(_isRv);
    } else if (Eng::Text* text = _txtPrice.Get()) {
        text->sceneObject()->SetActive(false);
    }
}

void BuySpot::SetAsRv(bool value) {
    _isRv = value;
    SetActive(_rv, value);
    if (Eng::Text* text = _txtPrice.Get()) text->sceneObject()->SetActive(!value);
}

// Writes the settings' icon code directly followed by the number. The text changes even while its
// object is inactive, so the price is current when it is shown again.
void BuySpot::SetPrice(int price) {
    if (Eng::Text* text = _txtPrice.Get())
        text->text = IdleArcadeSettings::def().softCurrencyIconCodeText + std::to_string(price);
}

// The alert itself belongs to the callback; with none set, the failed payment leaves just a
// warning with the spot's name.
void BuySpot::NoMoney() {
    if (NoMoneyCallback* callback = _noMoneyCallback.Get()) callback->Alert();
    else Eng::Debug::LogWarning("NoMoney called for " + name());
}

// Subscribed once; the handlers listen only while the spot is enabled.
void BuySpot::Awake() {
    Eng::Collider* sensor = _scaleOnTouchSensor.Get();
    if (!sensor) return;
    // The contact signals are added to the sensor's object, which may be a different one from the
    // spot's own.
    Eng::SceneObject& object = *sensor->sceneObject();
    _enter = ContactSignals::AddTriggerEnterSignal(object).On(
        [this](const ContactSignals::Contact& contact) { OnSensorEnter(contact.other); });
    _exit = ContactSignals::AddTriggerExitSignal(object).On(
        [this](const ContactSignals::Contact& contact) { OnSensorExit(contact.other); });
}

void BuySpot::OnDestroy() {
    // Without a sensor both handles stay empty, and a handle may already be off its signal, so
    // both conditions are checked before Off.
    for (const OrvikSignals::CallbackHandle& handle : {_enter, _exit})
        if (handle && handle->IsAddedToSignal()) handle->Off();
    CoreBehaviour::OnDestroy();
}

// Once _scaled is true, a further enter returns here and does not restart the tween.
void BuySpot::OnSensorEnter(Eng::Collider* other) {
    if (!isActiveAndEnabled() || _locked || !_isScaleOnTouch || _scaled || !other ||
        !other->GetComponent<MainCharacterView>())
        return;
    _scaled = true;
    ScaleTo(_scaleOnTouch);
}

void BuySpot::OnSensorExit(Eng::Collider* other) {
    if (!isActiveAndEnabled() || _locked || !_isScaleOnTouch || !_scaled || !other ||
        !other->GetComponentInParent<MainCharacterView>())
        return;
    _scaled = false;
    // The target is a scale of one, not the size before the enter, so the transform is expected to
    // rest at one.
    ScaleTo(Eng::Vector3::one);
}

void BuySpot::ScaleTo(const Eng::Vector3& scale) {
    // Both directions use the spot as the tween id, so this ends whichever scale is still running.
    // Without it, an exit during the enter tween, 0.3 seconds by default, would leave two tweens
    // writing the same transform.
    Eng::Tweens::Kill(this);
    if (Eng::Transform* what = _whatToScaleOnTouch.Get())
        Eng::Tweens::Scale(what, scale, _scaleOnTouchDuration)
            .SetEase(_scaleOnTouchEase)
            .SetId(this)
            .SetLink(sceneObject());
}

}  // namespace OrvikSDK::Modules::IdleArcade
