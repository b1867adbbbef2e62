/*
 * Shows and hides the disc by switching its whole scene object, and looks up its follow and aim
 * components on demand.
 */
#include "idle_arcade/views/scene/DiscPointer.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(DiscPointer);

OrvikCore::Game::FollowTarget* DiscPointer::follow() {
    // A failed lookup isn't remembered: the next call searches again, and the caller gets null.
    if (!_follow) _follow = GetComponent<OrvikCore::Game::FollowTarget>();
    return _follow.Get();
}

OrvikCore::Game::AimTarget* DiscPointer::aim() {
    if (!_aim) _aim = GetComponent<OrvikCore::Game::AimTarget>();
    return _aim.Get();
}

void DiscPointer::Show() { sceneObject()->SetActive(true); }

void DiscPointer::Hide() { sceneObject()->SetActive(false); }

}  // namespace OrvikSDK::Modules::IdleArcade
