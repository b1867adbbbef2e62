#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Ref.h"
#include "game_framework/core/CoreBehaviour.h"

#include <vector>

namespace OrvikSDK::Modules::IdleArcade {

// A door whose leaves cannot be pushed while it is locked; unlocked, a character walking through
// swings them open.
class HingedDoor : public OrvikCore::Game::CoreBehaviour {
public:
    void SetLocked(bool value);

    void Start() override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    std::vector<Eng::Ref<Eng::Rigidbody>> _doorRigidbodies;
    bool _lockedAtStart = true;
};

}  // namespace OrvikSDK::Modules::IdleArcade
