#pragma once

#include "engine/animation/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game_framework/levels/LevelItem.h"
#include "signals_toolkit/signals/TheSignal.h"

#include <string>

namespace OrvikSDK::Modules::IdleArcade {

// An animated character: the player, an assistant or a visitor. It walks or runs, and tells its
// own listeners when it moves and when it stops.
class CharacterView : public OrvikCore::Game::LevelItem {
public:
    enum class MovingType { Walking = 0, Running = 1 };

    // Local to the view. Start is raised at every call of Moving above 0, so its listeners must
    // take repeats (the player's runner calls it every physics step while it moves).
    OrvikSignals::TheSignal<> onStartMoving;
    OrvikSignals::TheSignal<> onStopMoving;

    Eng::Collider* bodyCollider() const { return _bodyCollider.Get(); }
    Eng::Animator* animator() const { return _animator.Get(); }
    // The body on the view's object, found at the first use.
    virtual Eng::Rigidbody* rigidbody();
    bool isMoving() const { return _isMoving; }
    MovingType movingType() const { return _movingType; }
    // A new type resets both speed parameters; the same type changes nothing.
    void movingType(MovingType value);

    // The parameter of the current moving type, to the speed clamped to 0..1; then the start or the
    // stop signal.
    virtual void Moving(float normalizedSpeed);
    void SetRunningSpeed(float value);
    void SetWalkingSpeed(float value);
    // Both speed parameters to 0.
    void ValidateLocomotion();
    void SetIdle();

    // Turns to look at `lookAt` (at floor height) while it moves onto `point`; the move is returned.
    Eng::Tween MoveToStandOnPointAndLookAtPosition(const Eng::Vector3& point, const Eng::Vector3& lookAt,
                                                   float duration, Eng::Ease ease);
    Eng::Tween MoveToStandOnPointAndLookInDirection(const Eng::Vector3& point, const Eng::Vector3& lookInDirection,
                                                    float duration, Eng::Ease ease);

    void Awake() override;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    CharacterView() = default;
    void SetIsMoving(bool value) { _isMoving = value; }

private:
    void CacheHashes();
    void SetParameter(int hash, float value);

    Eng::Ref<Eng::Animator> _animator;
    MovingType _movingType = MovingType::Walking;
    std::string _runningSpeedParameterName;
    std::string _walkingSpeedParameterName;
    std::string _idleTriggerParameterName;
    Eng::Ref<Eng::Collider> _bodyCollider;

    bool _isMoving = false;
    bool _hashesCached = false;
    int _runningSpeedHash = 0;
    int _walkingSpeedHash = 0;
    int _idleTriggerHash = 0;
    Eng::Ref<Eng::Rigidbody> _rigidbody;
};

ENG_ENUM_NAMES(CharacterView::MovingType, Walking, Running)

}  // namespace OrvikSDK::Modules::IdleArcade
