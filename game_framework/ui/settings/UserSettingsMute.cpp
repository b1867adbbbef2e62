/*
 * Drives the mute flag of one audio source from a saved on/off value. Awake and Construct may come
 * in either order: whichever runs first finds the source, and Awake mutes it only while nothing
 * has been injected yet. From Construct on, Apply runs once with the saved value and again for
 * each change.
 */
#include "game_framework/ui/settings/UserSettingsMute.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(UserSettingsMute);

void UserSettingsMute::Fields(Eng::FieldVisitor& v) {
    InjCoreBehaviour::Fields(v);
    v.Field("_channel", _channel);
    v.Field("_source", _source);
}

void UserSettingsMute::Inject(Eng::Di::Injector& in) {
    InjCoreBehaviour::Inject(in);
    in(musicEnabledSaveProperty)(soundsEnabledSaveProperty);
}

void UserSettingsMute::Awake() {
    if (!_source) _source = GetComponent<Eng::AudioSource>();
    // Skipped once injected, so that a saved value applied by Construct is not overwritten by the
    // mute.
    if (!IsInjected()) Apply(false);
}

void UserSettingsMute::Construct() {
    if (!_source) _source = GetComponent<Eng::AudioSource>();
    SaveProperty<bool>* saved = _channel == UserSettingsAudioChannel::Music
                                    ? static_cast<SaveProperty<bool>*>(musicEnabledSaveProperty)
                                    : static_cast<SaveProperty<bool>*>(soundsEnabledSaveProperty);
    // The subscription below reports changes only, so the present value has to be applied here.
    Apply(saved->value());
    const Eng::Ref<UserSettingsMute> self(this);
    // A component that never woke gets no destruction hook: the subscription also ends itself.
    _onChange = saved->onChange
                    .On([self](bool enabled) {
                        if (self) self->Apply(enabled);
                    })
                    ->OffWhen([self] { return !self; }, false);
}

void UserSettingsMute::Apply(bool enabled) {
    // The flag is the inverse of the setting: enabled true gives mute false.
    if (Eng::AudioSource* source = _source.Get()) source->mute = !enabled;
}

void UserSettingsMute::OnDestroy() {
    if (_onChange) _onChange->Off();
    _onChange = nullptr;
    InjCoreBehaviour::OnDestroy();
}

}  // namespace OrvikCore::Game
