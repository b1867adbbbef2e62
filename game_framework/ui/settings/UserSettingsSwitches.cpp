/*
 * Connects up to three switches to their saved values and hub signals, with one template doing the
 * same work for each. Saved values are only read here; a flip leaves as a signal carrying the new
 * state.
 */
#include "game_framework/ui/settings/UserSettingsSwitches.h"

#include "engine/data/FieldVisitor.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/signals/OCSgnl.h"

namespace OrvikCore::Game {

namespace {

// Sets up one switch, with `TSignal` as the hub signal its flips are sent on. A missing button is
// skipped, and one that is not offered is hidden and gets no listener.
template <class TSignal>
void WireOne(bool available, SwitchButton* button, SaveProperty<bool>* saved, OrvikSignals::SignalHub& hub,
             IButtonUiClickSfxPlayer* clickSound) {
    if (!button) return;
    button->sceneObject()->SetActive(available);
    if (!available) return;
    TSignal* signal = hub.Get<TSignal>();
    // The switch is a child of the view, which the hub outlives: the subscription goes with it.
    button->onChange.On([signal, clickSound](SwitchButton* changed) {
        signal->Dispatch(changed->on);
        if (clickSound) clickSound->Play();
    });
    // Set directly instead of through Switch, so that loading the saved value neither dispatches
    // the signal nor plays the click. Without a saved property the button keeps its own `on`.
    if (saved) button->on = saved->value();
    button->Validate();
}

}  // namespace

// Called from the owning view's Fields, so these names sit among the view's own.
void UserSettingsSwitches::Fields(Eng::FieldVisitor& v) {
    v.Field("_switchButtonMusic", music);
    v.Field("_switchButtonSounds", sounds);
    v.Field("_switchButtonHaptic", haptic);
}

void UserSettingsSwitches::Wire(OrvikSignals::SignalHub& hub, IButtonUiClickSfxPlayer* clickSound) {
    const UserSettings& offered = GameCoreSettings::def().userSettings;
    using Signals = OCSgnl::UserSettingsSignals;
    WireOne<Signals::SwitchMusic>(offered.availableMusic.value(), music.Get(), musicEnabledSaveProperty, hub, clickSound);
    WireOne<Signals::SwitchSounds>(offered.availableSounds.value(), sounds.Get(), soundsEnabledSaveProperty, hub,
                                   clickSound);
    WireOne<Signals::SwitchHaptic>(offered.availableHaptic.value(), haptic.Get(), hapticEnabledSaveProperty, hub,
                                   clickSound);
}

}  // namespace OrvikCore::Game
