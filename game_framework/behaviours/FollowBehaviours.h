#pragma once

#include "engine/di/Inject.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "game_framework/behaviours/TinyBehaviour.h"

namespace Eng {
class Camera;
}

namespace OrvikCore::Game {

// Turns to look at a target; an axis weight of 0 pins that world angle to 0.
class AimTarget : public TinyBehaviourUpdate {
public:
    Eng::Ref<Eng::Transform> target;
    Eng::Vector3 rotationAxes = Eng::Vector3::one;

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void UpdateSelf(float dt) override;
};

// Faces the way a camera looks (the injected main camera, or its own).
class Billboard : public TinyBehaviourUpdate, public Eng::Di::IInjectable {
public:
    Eng::Camera* mainCamera = nullptr;

    Eng::Camera* camera() const;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Inject(Eng::Di::Injector& in) override;
    void UpdateSelf(float dt) override;

    Eng::Vector3 _direction{0, 0, 1};
    bool _injectCamera = false;
    Eng::Ref<Eng::Camera> _camera;
};

// Stands at the target's position plus an offset.
class CopyPosition : public TinyBehaviourUpdate {
public:
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void UpdateSelf(float dt) override;

    Eng::Ref<Eng::Transform> _target;
    Eng::Vector3 _offset;
};

// Moves toward the target plus an offset by a share of the way each update; a negative speed
// snaps onto it.
class FollowTarget : public TinyBehaviourUpdate {
public:
    float speed = 0;
    Eng::Vector3 offset;
    Eng::Ref<Eng::Transform> target;

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void UpdateSelf(float dt) override;
    // Snaps onto target + offset.
    void ValidateInternal(bool animate) override;
};

// Eases its world angles toward the target's plus an offset, each angle as a plain number.
class LerpRotation : public TinyBehaviourUpdate {
public:
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void UpdateSelf(float dt) override;

    Eng::Ref<Eng::Transform> _target;
    Eng::Vector3 _offset;
    float _speed = 0;
};

}  // namespace OrvikCore::Game
