/*
 * Shows or hides a decoration according to which rooms are open. Construct records the resting
 * position, and each Validate tests the conditions against the rooms record and compares the
 * result with the last one. An animated change drops the object in or slides it out, while a plain
 * one just switches it on or off. Construct has to run before the first move, or the drop would
 * end in the wrong place.
 */
#include "idle_arcade/views/rooms/RoomAroundDecorValidator.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "idle_arcade/saves/RoomsSaveData.h"

#include <algorithm>

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(RoomAroundDecorValidator);

void RoomAroundDecorValidator::Data::Fields(Eng::FieldVisitor& v) {
    v.Field("roomConfig", roomConfig);
    v.Field("allowActivateCondition", allowActivateCondition);
}

void RoomAroundDecorValidator::Fields(Eng::FieldVisitor& v) {
    CoreBehaviour::Fields(v);
    v.Field("_conditions", _conditions);
    v.Field("_deactivatePosition", _deactivatePosition);
}

void RoomAroundDecorValidator::Construct() { _originPosition = transform()->position(); }

bool RoomAroundDecorValidator::Holds(const Data& condition, const RoomsInternalSaveData& saveData) const {
    const RoomDataConfig* room = condition.roomConfig.get();
    // A condition without a room counts as closed, so WhenRoomNotActive holds for it and
    // WhenRoomActive does not.
    const bool open = room && (room->activeAtStart || saveData.IsRoomActive(room->id));
    switch (condition.allowActivateCondition) {
        case Condition::WhenRoomActive: return open;
        case Condition::WhenRoomNotActive: return !open;
        // None never holds, so one entry left at this default keeps the decoration hidden.
        case Condition::None: return false;
    }
    return false;
}

void RoomAroundDecorValidator::Validate(const RoomsInternalSaveData& saveData, bool animate) {
    if (!enabled()) return;
    // An empty condition list gives true, so a decoration without conditions is shown.
    const bool shown = std::all_of(_conditions.begin(), _conditions.end(),
                                   [&](const Data& c) { return Holds(c, saveData); });
    // A plain call goes on even when nothing changed, because _isActive starts false whatever the
    // object's real state is.
    if (animate && shown == _isActive) return;
    _isActive = shown;
    // A slide-out still running would switch the object off at its end, even after it had been
    // shown again.
    Eng::Tweens::Kill(this);
    if (!animate) {
        sceneObject()->SetActive(shown);
        return;
    }
    Eng::Transform* t = transform();
    if (shown) {
        sceneObject()->SetActive(true);
        t->SetPosition(_originPosition + Eng::Vector3::up * kDropHeight);
        Eng::Tweens::Move(t, _originPosition, kShowDuration)
            .SetEase(Eng::Ease::OutBounce)
            .SetId(this)
            .SetLink(sceneObject());
    } else {
        // The object stays active during the slide and is switched off when it ends.
        Eng::Tweens::Move(t, _deactivatePosition, kHideDuration)
            .SetId(this)
            .SetLink(sceneObject())
            .OnComplete([this] { sceneObject()->SetActive(false); });
    }
}

}  // namespace OrvikSDK::Modules::IdleArcade
