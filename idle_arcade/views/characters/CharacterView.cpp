/*
 * Drives a character's animator and reports its movement. Speeds go through one clamped setter to
 * the parameter of the current moving type, after which the moving flag is updated and a signal
 * raised. Parameter names are hashed once, on waking or at the first setter call, whichever comes
 * first. Two helpers tween the transform directly and touch neither the flag nor the signals.
 */
#include "idle_arcade/views/characters/CharacterView.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"

namespace OrvikSDK::Modules::IdleArcade {

void CharacterView::Fields(Eng::FieldVisitor& v) {
    LevelItem::Fields(v);
    v.Field("_animator", _animator);
    v.Field("_movingType", _movingType);
    v.Field("_runningSpeedParameterName", _runningSpeedParameterName);
    v.Field("_walkingSpeedParameterName", _walkingSpeedParameterName);
    v.Field("_idleTriggerParameterName", _idleTriggerParameterName);
    v.Field("_bodyCollider", _bodyCollider);
}

void CharacterView::Awake() { CacheHashes(); }

// Also at the first need: a presenter may stop the character before its object wakes.
void CharacterView::CacheHashes() {
    if (_hashesCached) return;
    // Hashing happens once, so the names must be loaded before the first use; a name changed later
    // is not picked up.
    _hashesCached = true;
    _runningSpeedHash = Eng::Animator::StringToHash(_runningSpeedParameterName);
    _walkingSpeedHash = Eng::Animator::StringToHash(_walkingSpeedParameterName);
    _idleTriggerHash = Eng::Animator::StringToHash(_idleTriggerParameterName);
}

void CharacterView::SetParameter(int hash, float value) {
    // Without an animator the value is dropped quietly. A speed of 1.5 is written as 1, a negative
    // one as 0.
    if (Eng::Animator* a = _animator.Get()) a->SetFloat(hash, Eng::Mathf::Clamp01(value));
}

Eng::Rigidbody* CharacterView::rigidbody() {
    // A failed search is not remembered, so a body added later is still found.
    if (!_rigidbody) _rigidbody = GetComponent<Eng::Rigidbody>();
    return _rigidbody.Get();
}

void CharacterView::movingType(MovingType value) {
    if (value == _movingType) return;
    _movingType = value;
    // Moving writes only the current type's parameter, so without this reset the previous one
    // would keep its last speed.
    ValidateLocomotion();
}

void CharacterView::SetRunningSpeed(float value) {
    CacheHashes();
    SetParameter(_runningSpeedHash, value);
}

void CharacterView::SetWalkingSpeed(float value) {
    CacheHashes();
    SetParameter(_walkingSpeedHash, value);
}

void CharacterView::ValidateLocomotion() {
    SetRunningSpeed(0);
    SetWalkingSpeed(0);
}

void CharacterView::Moving(float normalizedSpeed) {
    if (_movingType == MovingType::Running) SetRunningSpeed(normalizedSpeed);
    else SetWalkingSpeed(normalizedSpeed);
    // Set before the signals, so listeners read the new state. Any value of 0 or less counts as
    // stopped, and the stop signal repeats at each such call.
    _isMoving = normalizedSpeed > 0;
    if (_isMoving) onStartMoving.Dispatch();
    else onStopMoving.Dispatch();
}

void CharacterView::SetIdle() {
    CacheHashes();
    if (Eng::Animator* a = _animator.Get()) a->SetTrigger(_idleTriggerHash);
}

Eng::Tween CharacterView::MoveToStandOnPointAndLookAtPosition(const Eng::Vector3& point, const Eng::Vector3& lookAt,
                                                              float duration, Eng::Ease ease) {
    Eng::Transform* t = transform();
    // The turn runs as a separate tween for the same duration. The given ease and the returned
    // handle belong to the move alone, so changing or killing that handle leaves the turn running.
    Eng::Tweens::LookAt(t, Eng::Vector3(lookAt.x, 0, lookAt.z), duration).SetLink(sceneObject());
    return Eng::Tweens::Move(t, point, duration).SetEase(ease).SetLink(sceneObject());
}

Eng::Tween CharacterView::MoveToStandOnPointAndLookInDirection(const Eng::Vector3& point,
                                                               const Eng::Vector3& lookInDirection, float duration,
                                                               Eng::Ease ease) {
    Eng::Transform* t = transform();
    // As above, the turn is separate from the returned move; here the argument is a direction, not
    // a point in the world.
    Eng::Tweens::RotateQuaternion(t, Eng::Quaternion::LookRotation(lookInDirection), duration).SetLink(sceneObject());
    return Eng::Tweens::Move(t, point, duration).SetEase(ease).SetLink(sceneObject());
}

}  // namespace OrvikSDK::Modules::IdleArcade
