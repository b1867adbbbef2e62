#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/di/Container.h"
#include "engine/scene/Ref.h"
#include "engine/text/EnumNames.h"
#include "game_framework/core/InjCoreBehaviour.h"
#include "game_framework/saves/MusicEnabledSaveProperty.h"
#include "game_framework/saves/SoundsEnabledSaveProperty.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"

namespace OrvikCore::Game {

// Which user settings switch an audio source follows.
enum class UserSettingsAudioChannel { Music, Sounds };
ENG_ENUM_NAMES(UserSettingsAudioChannel, Music, Sounds)

// Keeps an audio source muted while the player has its channel ("Music" or "Sounds") switched
// off, from the saved value at injection and at every change of it. Until injection the source
// is muted: placed before a source that plays on awake, it keeps that first play silent until the
// saved value is known.
class UserSettingsMute : public InjCoreBehaviour {
public:
    MusicEnabledSaveProperty* musicEnabledSaveProperty = nullptr;
    SoundsEnabledSaveProperty* soundsEnabledSaveProperty = nullptr;

    void Awake() override;
    void Construct() override;
    void OnDestroy() override;

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    void Apply(bool enabled);

    UserSettingsAudioChannel _channel = UserSettingsAudioChannel::Sounds;
    // None: the source on its own object.
    Eng::Ref<Eng::AudioSource> _source;
    // The saved values outlive the scene: the subscription ends with this component.
    OrvikSignals::CallbackHandle _onChange;
};

}  // namespace OrvikCore::Game
