#pragma once

#include "engine/di/Inject.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "game_framework/behaviours/TinyBehaviour.h"

namespace Eng {
class Camera;
}

namespace OrvikCore::Game {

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

}  // namespace OrvikCore::Game
