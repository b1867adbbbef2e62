#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Ref.h"
#include "idle_arcade/views/characters/CharacterView.h"

namespace OrvikSDK::Modules::IdleArcade {

// A character that interacts with the items around it: the player and the assistants.
class InteractorCharacterView : public CharacterView {
public:
    // The trigger sphere around the character whose contacts find the items in reach.
    Eng::SphereCollider* surroundSensor() const { return _surroundSensor.Get(); }

    void Fields(Eng::FieldVisitor& v) override;

protected:
    InteractorCharacterView() = default;

private:
    Eng::Ref<Eng::SphereCollider> _surroundSensor;
};

}  // namespace OrvikSDK::Modules::IdleArcade
