#pragma once

#include "engine/di/Container.h"
#include "engine/scene/Ref.h"
#include "game_framework/api/IButtonUiClickSfxPlayer.h"
#include "game_framework/saves/HapticEnabledSaveProperty.h"
#include "game_framework/saves/MusicEnabledSaveProperty.h"
#include "game_framework/saves/SoundsEnabledSaveProperty.h"
#include "game_framework/ui/settings/SwitchButton.h"
#include "signals_toolkit/signals/SignalHub.h"

namespace OrvikCore::Game {

// The music, sounds and haptic switches of a settings view with the saved values they start
// from. Each switch is shown only when the settings offer it; a shown one starts at its saved
// value and announces each flip on the hub (the user settings controller saves it). The views
// never write the values themselves.
struct UserSettingsSwitches {
    Eng::Ref<SwitchButton> music;
    Eng::Ref<SwitchButton> sounds;
    Eng::Ref<SwitchButton> haptic;
    MusicEnabledSaveProperty* musicEnabledSaveProperty = nullptr;
    SoundsEnabledSaveProperty* soundsEnabledSaveProperty = nullptr;
    HapticEnabledSaveProperty* hapticEnabledSaveProperty = nullptr;

    void Inject(Eng::Di::Injector& in) {
        in(musicEnabledSaveProperty)(soundsEnabledSaveProperty)(hapticEnabledSaveProperty);
    }
    void Fields(Eng::FieldVisitor& v);
    // In the order music, sounds, haptic; `clickSound` may be none.
    void Wire(OrvikSignals::SignalHub& hub, IButtonUiClickSfxPlayer* clickSound);
};

}  // namespace OrvikCore::Game
