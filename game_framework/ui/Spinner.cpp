/*
 * Moves a position round a list of images at a steady rate and sets each image's alpha from its
 * distance to that position. Colour channels other than alpha are untouched.
 */
#include "game_framework/ui/Spinner.h"

#include "engine/data/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Graphic.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(Spinner);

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
    // duration must not be 0. With 6 parts over 2 seconds, a dt of 0.5 moves the position by 1.5.
    _tick = Mathf::Repeat(_tick + count / duration * dt, count);
    for (int i = 0; i < n; ++i) {
        Eng::Image* part = parts[i].Get();
        if (!part) continue;
        // The first part lights up again as the spot leaves the last one.
        const float x = i == 0 && _tick >= count - 1 ? _tick - count : _tick;
        // At _tick = 5.5 of 6 parts, part 0 is measured from -0.5, so parts 5 and 0 are equally
        // bright.
        part->color.a = Mathf::Max(1 - Mathf::Abs(x - static_cast<float>(i)) / d, minAlpha);
    }
}

}  // namespace OrvikCore::Game
