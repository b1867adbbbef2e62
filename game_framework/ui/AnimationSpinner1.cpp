/*
 * Turns a pointer angle over time and sets each sector's alpha from its angular distance to that
 * pointer. The sectors themselves don't rotate, so the fading alone makes the movement.
 */
#include "game_framework/ui/AnimationSpinner1.h"

#include "engine/data/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "signals_toolkit/tools/NumberExtensions.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(AnimationSpinner1);

void AnimationSpinner1::Fields(Eng::FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("_speed", _speed);
    v.Field("_sectors", _sectors);
    v.Field("_angleRange", _angleRange);
    v.Field("_alphaMinMax", _alphaMinMax);
    v.Field("_useUnscaledTime", _useUnscaledTime);
    v.Field("_angle", _angle);
}

void AnimationSpinner1::Update() {
    // A positive speed lowers the angle: at 90 and a frame of 0.5 seconds, 0 becomes -45. The
    // result is not wrapped.
    _angle -= _speed * (_useUnscaledTime ? Eng::Time::unscaledDeltaTime() : Eng::Time::deltaTime());
    const Eng::Quaternion pointer = Eng::Quaternion::AngleAxis(_angle, Eng::Vector3::forward);
    for (const Eng::Ref<Eng::CanvasGroup>& ref : _sectors) {
        Eng::CanvasGroup* sector = ref.Get();
        if (!sector) continue;
        const float a = Eng::Quaternion::Angle(sector->transform()->localRotation(), pointer);
        // The remap carries the distance from _angleRange into _alphaMinMax, so the order of each
        // pair decides whether near sectors are brighter or dimmer.
        sector->alpha = Tools::NumberExtensions::Remap(a, _angleRange, _alphaMinMax);
    }
}

}  // namespace OrvikCore::Game
