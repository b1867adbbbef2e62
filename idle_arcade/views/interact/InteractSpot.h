#pragma once

#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/Ref.h"
#include "game_framework/core/CoreBehaviour.h"

namespace OrvikSDK::Modules::IdleArcade {

// A place from which an item is used: an item that uses spots is found only through their colliders.
class InteractSpot : public OrvikCore::Game::CoreBehaviour {
public:
    const std::string& id() const { return _id; }
    Eng::SceneObject* visual() const { return _visual.Get(); }
    Eng::Collider* collider() const { return _collider.Get(); }
    Eng::Transform* spot() const { return _spot.Get(); }

    void Fields(Eng::FieldVisitor& v) override;

private:
    std::string _id;
    Eng::Ref<Eng::SceneObject> _visual;
    Eng::Ref<Eng::Collider> _collider;
    Eng::Ref<Eng::Transform> _spot;
};

// A collider on an object with this marker never offers an item to the interaction loop.
class InteractionIgnore : public OrvikCore::Game::CoreBehaviour {
public:
    void Fields(Eng::FieldVisitor&) override {}
};

}  // namespace OrvikSDK::Modules::IdleArcade
