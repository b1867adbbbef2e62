#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "game_framework/core/CoreBehaviour.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"

namespace Eng {
class Collider;
class Text;
}  // namespace Eng

namespace OrvikSDK::Modules::IdleArcade {

class NoMoneyCallback;

// The floor spot through which an item is bought: a lock while it cannot be bought yet, the price
// still to pay or a rewarded-video badge, an alert when the player has no money, and optionally a
// bigger scale while the player stands on it.
class BuySpot : public OrvikCore::Game::CoreBehaviour {
public:
    bool locked() const { return _locked; }
    bool isRv() const { return _isRv; }

    // Locked shows the lock alone; unlocked shows the price or the badge.
    void SetLocked(bool value);
    // The badge instead of the price.
    void SetAsRv(bool value);
    void SetPrice(int price);
    void NoMoney();
    bool IsScaleOnTouch() const { return _isScaleOnTouch; }

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSensorEnter(Eng::Collider* other);
    void OnSensorExit(Eng::Collider* other);
    void ScaleTo(const Eng::Vector3& scale);

    Eng::Ref<Eng::SceneObject> _lock;
    Eng::Ref<Eng::Text> _txtPrice;
    Eng::Ref<Eng::SceneObject> _rv;
    bool _isScaleOnTouch = false;
    Eng::Ref<Eng::Collider> _scaleOnTouchSensor;
    Eng::Ref<Eng::Transform> _whatToScaleOnTouch;
    Eng::Vector3 _scaleOnTouch{1.1f, 1.1f, 1.1f};
    float _scaleOnTouchDuration = 0.3f;
    Eng::Ease _scaleOnTouchEase = Eng::Ease::OutBack;
    Eng::Ref<NoMoneyCallback> _noMoneyCallback;

    bool _locked = false;
    bool _isRv = false;
    bool _scaled = false;
    OrvikSignals::CallbackHandle _enter;
    OrvikSignals::CallbackHandle _exit;
};

}  // namespace OrvikSDK::Modules::IdleArcade
