/*
 * Swaps the sprite of an image, optionally at random on start, and swings its own transform around
 * z while playing. Reading or setting the sprite tolerates a missing image.
 */
#include "game_framework/ui/EmojiIcon.h"

#include <cmath>

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/time/Time.h"
#include "signals_toolkit/tools/ArrayExtensions.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(EmojiIcon);

void EmojiIcon::Fields(Eng::FieldVisitor& v) {
    CoreUIView::Fields(v);
    v.Field("_image", _image);
    v.Field("sprites", sprites);
    v.Field("_randomSpriteAtStart", _randomSpriteAtStart);
    v.Field("playing", playing);
    v.Field("_rotateSpeed", _rotateSpeed);
    v.Field("_rotateAmplitude", _rotateAmplitude);
}

const std::string& EmojiIcon::sprite() const {
    // Static, so the reference returned without an image stays valid after the call.
    static const std::string none;
    return _image ? _image->sprite : none;
}

void EmojiIcon::sprite(const std::string& value) {
    if (_image) _image->sprite = value;
}

void EmojiIcon::RandomSprite() { sprite(Tools::ArrayExtensions::Random(sprites)); }

void EmojiIcon::Start() {
    if (_randomSpriteAtStart) RandomSprite();
}

void EmojiIcon::Update() {
    if (!playing) return;
    Eng::Vector3 angles = transform()->localEulerAngles();
    // Taken from the clock rather than accumulated, so frame rate causes no drift. The defaults
    // swing between -15 and 15 degrees about every 2.1 seconds (2 pi / 3).
    angles.z = static_cast<float>(_rotateAmplitude * std::sin(Eng::Time::timeAsDouble() * _rotateSpeed));
    transform()->SetLocalEulerAngles(angles);
}

}  // namespace OrvikCore::Game
