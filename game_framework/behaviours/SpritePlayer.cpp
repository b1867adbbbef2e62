/*
 * Runs a frame clock and changes the sprite when the clock enters a new whole frame: _time counts
 * frames, not seconds, and _num is the frame last reached.
 */
#include "game_framework/behaviours/SpritePlayer.h"

#include "engine/data/TypeRegistry.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(SpritePlayer);

void SpritePlayer::Fields(Eng::FieldVisitor& v) {
    TinyBehaviourUpdate::Fields(v);
    v.Field("_sprites", _sprites);
    v.Field("_rate", _rate);
    v.Field("_time", _time);
    v.Field("_num", _num);
}

Eng::SpriteRenderer* SpritePlayer::spriteRenderer() {
    if (!_spriteRendererCached) _spriteRendererCached = GetComponent<Eng::SpriteRenderer>();
    return _spriteRendererCached.Get();
}

void SpritePlayer::UpdateSelf(float dt) {
    if (_sprites.empty()) return;  // nothing to show
    _time += _rate * dt;
    const int a = static_cast<int>(std::floor(_time));
    // At _rate 10 and dt 0.03 the clock reads 0.3, 0.6, 0.9, 1.2, so the fourth step is the first
    // to pass here.
    if (_num >= a) return;
    _num = a;
    // Wrapping to 0 also keeps _num a valid index for the lookup below.
    if (a >= static_cast<int>(_sprites.size())) {
        _time = 0;
        _num = 0;
    }
    if (Eng::SpriteRenderer* r = spriteRenderer()) r->sprite = _sprites[_num];
}

}  // namespace OrvikCore::Game
