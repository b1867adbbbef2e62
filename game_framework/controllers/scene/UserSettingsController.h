#pragma once

#include "engine/di/Inject.h"
#include "game_framework/controllers/ControllerInternal.h"
#include "game_framework/saves/HapticEnabledSaveProperty.h"
#include "game_framework/saves/MusicEnabledSaveProperty.h"
#include "game_framework/saves/SoundsEnabledSaveProperty.h"
#include "signals_toolkit/haptic/IHapticService.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"

namespace OrvikCore::Game {

// Saves each switch the settings views announce, for the switches the settings offer, and keeps
// the haptic service on or off with the saved "Haptic" value.
class UserSettingsController : public ControllerInternal<> {
public:
    ~UserSettingsController() override;

    Eng::Di::Optional<IHapticService> hapticService;
    MusicEnabledSaveProperty* musicEnabledSaveProperty = nullptr;
    SoundsEnabledSaveProperty* soundsEnabledSaveProperty = nullptr;
    HapticEnabledSaveProperty* hapticEnabledSaveProperty = nullptr;

    void Construct() override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    OrvikSignals::CallbackHandle _onMusic, _onSounds, _onHaptic;
};

}  // namespace OrvikCore::Game
