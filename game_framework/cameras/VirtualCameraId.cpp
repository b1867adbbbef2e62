/*
 * Pairs an id with the virtual camera on the same object; an empty cache is searched again on the
 * next call, so a camera added later is still found.
 */
#include "game_framework/cameras/VirtualCameraId.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/data/TypeRegistry.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(VirtualCameraId);

void VirtualCameraId::Fields(Eng::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("_id", _id);
}

Eng::VirtualCamera* VirtualCameraId::virtualCamera() {
    if (!_virtualCamera) _virtualCamera = GetComponent<Eng::VirtualCamera>();
    return _virtualCamera.Get();
}

}  // namespace OrvikCore::Game
