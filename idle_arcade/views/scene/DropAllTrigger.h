#pragma once

#include "engine/di/Inject.h"
#include "engine/physics/Collision.h"
#include "game_framework/views/CoreView.h"

namespace OrvikSDK::Modules::IdleArcade {

class DropAllController;

// A place on the floor where the player drops everything it carries by walking in.
class DropAllTrigger : public OrvikCore::Game::CoreView, public Eng::IContactHandler {
public:
    // None when the scene does not drop all.
    Eng::Di::Optional<DropAllController> dropAllController;

    void OnTriggerEnter(Eng::Collider* other) override;
    void Fields(Eng::FieldVisitor&) override {}

protected:
    void Inject(Eng::Di::Injector& in) override;
};

}  // namespace OrvikSDK::Modules::IdleArcade
