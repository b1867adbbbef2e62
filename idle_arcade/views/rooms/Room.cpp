/*
 * Opens a room once and reports it in two steps: onActivate at the moment of opening, then the
 * hub's Activate signal when the room is ready. Without animation both come within the same call;
 * with it, the second waits for the drop to end.
 */
#include "idle_arcade/views/rooms/Room.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "idle_arcade/signals/IASgnl.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(Room);

void Room::Fields(Eng::FieldVisitor& v) {
    v.Field("_insideSensor", _insideSensor);
    v.Field("_dataConfig", _dataConfig);
    v.Field("_saveAsLastRoom", _saveAsLastRoom);
}

void Room::Activate(bool animate) {
    // A repeated call would lift the room again and send both signals twice.
    if (_isActive) return;
    sceneObject()->SetActive(true);
    _isActive = true;
    onActivate.Dispatch();
    if (!animate) {
        SetReady();
        return;
    }
    // It lands where it stands, whatever its height.
    Eng::Transform* t = transform();
    const Eng::Vector3 standing = t->position();
    // A room standing at height 2 starts at 12 and falls back to 2 in one second.
    t->SetPosition(standing + Eng::Vector3::up * kDropHeight);
    Eng::Tweens::MoveY(t, standing.y, kDropDuration)
        .SetEase(Eng::Ease::OutBounce)
        .SetLink(sceneObject())
        .OnComplete([this] { SetReady(); });
}

void Room::SetReady() {
    // Set before the dispatch, so listeners already see the room as ready.
    _isReady = true;
    if (hub) hub->Get<IASgnl::RoomSignals::Activate>()->Dispatch(this);
}

}  // namespace OrvikSDK::Modules::IdleArcade
