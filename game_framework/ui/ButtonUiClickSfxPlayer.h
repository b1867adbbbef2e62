#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game_framework/api/IButtonUiClickSfxPlayer.h"

namespace OrvikCore::Game {

// The click sound of the UI buttons: its clip, once, on the audio source of its object.
class ButtonUiClickSfxPlayer : public Eng::Behaviour, public IButtonUiClickSfxPlayer {
public:
    std::shared_ptr<Eng::AudioClip> clip;

    void Play() override;

    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<Eng::AudioSource> _source;
};

}  // namespace OrvikCore::Game
