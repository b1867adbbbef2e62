#include "idle_arcade/views/scene/DropAllTrigger.h"

#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "idle_arcade/controllers/scene/DropAllController.h"
#include "idle_arcade/views/characters/MainCharacterView.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(DropAllTrigger);

void DropAllTrigger::Inject(Eng::Di::Injector& in) {
    CoreView::Inject(in);
    in(dropAllController);
}

void DropAllTrigger::OnTriggerEnter(Eng::Collider* other) {
    if (!dropAllController || !other) return;
    // The character's body walks in, not its reach sensor; its colliders may sit on children of
    // the object that moves them.
    if (other->isTrigger) return;
    const Eng::Rigidbody* body = other->attachedRigidbody();
    const bool player = other->GetComponent<MainCharacterView>() || (body && body->GetComponent<MainCharacterView>());
    if (player) dropAllController->DropAll();
}

}  // namespace OrvikSDK::Modules::IdleArcade
