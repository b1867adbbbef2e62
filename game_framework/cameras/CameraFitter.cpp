/*
 * Maps the engine's three update passes onto one refit hook: each pass compares _updateMethod with
 * its own value, and None leaves the refit to callers of UpdateSelf.
 */
#include "game_framework/cameras/CameraFitter.h"

namespace OrvikCore::Game {

using Tools::UpdateMethod;

void CameraFitter::Fields(Eng::FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("_updateMethod", _updateMethod);
}

void CameraFitter::Update() {
    if (_updateMethod == UpdateMethod::EveryFrame) UpdateInternal();
}

void CameraFitter::LateUpdate() {
    if (_updateMethod == UpdateMethod::LateInFrame) UpdateInternal();
}

void CameraFitter::FixedUpdate() {
    if (_updateMethod == UpdateMethod::PhysicsStep) UpdateInternal();
}

}  // namespace OrvikCore::Game
