/*
 * Routes the engine's three update passes into one UpdateSelf hook: each pass compares
 * _updateMethod with its own value and hands over the step that fits it. With None, no pass calls
 * the hook.
 */
#include "game_framework/behaviours/TinyBehaviour.h"

#include "engine/time/Time.h"

namespace OrvikCore::Game {

using Tools::UpdateMethod;

void TinyBehaviourUpdate::Fields(Eng::FieldVisitor& v) {
    TinyBehaviour::Fields(v);
    v.Field("_updateMethod", _updateMethod);
    v.Field("_independentUpdate", _independentUpdate);
}

float TinyBehaviourUpdate::FrameDelta() const {
    return _independentUpdate ? Eng::Time::unscaledDeltaTime() : Eng::Time::deltaTime();
}

void TinyBehaviourUpdate::Update() {
    if (_updateMethod == UpdateMethod::EveryFrame) UpdateSelf(FrameDelta());
}

void TinyBehaviourUpdate::LateUpdate() {
    if (_updateMethod == UpdateMethod::LateInFrame) UpdateSelf(FrameDelta());
}

void TinyBehaviourUpdate::FixedUpdate() {
    if (_updateMethod != UpdateMethod::PhysicsStep) return;
    // The physics pass has its own pair of step lengths, so FrameDelta, which reads the frame's,
    // does not serve here.
    UpdateSelf(_independentUpdate ? Eng::Time::fixedUnscaledDeltaTime() : Eng::Time::fixedDeltaTime());
}

}  // namespace OrvikCore::Game
