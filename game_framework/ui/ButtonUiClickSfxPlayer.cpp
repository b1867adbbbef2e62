/*
 * Plays the clip through an audio source that is looked up on the first Play and then kept;
 * without a source or clip, Play is silent.
 */
#include "game_framework/ui/ButtonUiClickSfxPlayer.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(ButtonUiClickSfxPlayer);

void ButtonUiClickSfxPlayer::Fields(Eng::FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("clip", clip);
}

void ButtonUiClickSfxPlayer::Play() {
    if (!_source) _source = GetComponent<Eng::AudioSource>();
    if (_source && clip) _source->PlayOneShot(clip);
}

}  // namespace OrvikCore::Game
