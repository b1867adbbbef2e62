/*
 * Drives two loading indicators by rewriting alpha every update. One moves a position along a list
 * of images and lights each by its distance from it; the other turns a pointer angle and fades
 * each sector by the angle between them. Both skip empty references, and an empty slot in the
 * image list still takes its share of the round.
 */
#include "game_framework/ui/LoadingSpinners.h"

#include "engine/data/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "signals_toolkit/tools/NumberExtensions.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(Spinner);
ENG_REGISTER_TYPE(AnimationSpinner1);

using Eng::Mathf;

void Spinner::Fields(Eng::FieldVisitor& v) {
    TinyBehaviourUpdate::Fields(v);
    v.Field("parts", parts);
    v.Field("minAlpha", minAlpha);
    v.Field("duration", duration);
    v.Field("d", d);
    v.Field("_tick", _tick);
}

void Spinner::UpdateSelf(float dt) {
    const int n = static_cast<int>(parts.size());
    const float count = static_cast<float>(n);
    // Advances by parts, not seconds: 8 parts over 2 seconds is 4 parts a second. Repeat wraps the
    // position back below count.
    _tick = Mathf::Repeat(_tick + count / duration * dt, count);
    for (int i = 0; i < n; ++i) {
        Eng::Image* part = parts[i].Get();
        if (!part) continue;
        // The first part lights up again as the spot leaves the last one.
        const float x = i == 0 && _tick >= count - 1 ? _tick - count : _tick;
        // With d = 1 and _tick = 2.25, part 2 gets 0.75 and part 3 gets 0.25, which minAlpha then
        // raises to 0.5. d must not be 0.
        part->color.a = Mathf::Max(1 - Mathf::Abs(x - static_cast<float>(i)) / d, minAlpha);
    }
}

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
    // A positive speed lowers the angle, which is left to run on without wrapping.
    _angle -= _speed * (_useUnscaledTime ? Eng::Time::unscaledDeltaTime() : Eng::Time::deltaTime());
    const Eng::Quaternion pointer = Eng::Quaternion::AngleAxis(_angle, Eng::Vector3::forward);
    for (const Eng::Ref<Eng::CanvasGroup>& ref : _sectors) {
        Eng::CanvasGroup* sector = ref.Get();
        if (!sector) continue;
        // Comparing rotations instead of raw angles keeps this right after _angle has passed a
        // full turn.
        const float a = Eng::Quaternion::Angle(sector->transform()->localRotation(), pointer);
        sector->alpha = Tools::NumberExtensions::Remap(a, _angleRange, _alphaMinMax);
    }
}

}  // namespace OrvikCore::Game
