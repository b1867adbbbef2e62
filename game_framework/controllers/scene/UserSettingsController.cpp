/*
 * Carries the settings switches from signals into saved properties. Construct subscribes just for
 * the switches on offer, leaving the other handles null, and the destructor ends the subscriptions
 * that were made, since their callbacks capture this.
 */
#include "game_framework/controllers/scene/UserSettingsController.h"

#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/signals/OCSgnl.h"

namespace OrvikCore::Game {

UserSettingsController::~UserSettingsController() {
    for (const auto& handle : {_onMusic, _onSounds, _onHaptic})
        if (handle) handle->Off();
}

void UserSettingsController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(hapticService)(musicEnabledSaveProperty)(soundsEnabledSaveProperty)(hapticEnabledSaveProperty);
}

void UserSettingsController::Construct() {
    // Availability is read once, here; changing it later neither adds nor ends a subscription.
    const UserSettings& offered = GameCoreSettings::def().userSettings;
    using Signals = OCSgnl::UserSettingsSignals;
    if (offered.availableMusic.value())
        _onMusic = hub->Get<Signals::SwitchMusic>()->On([this](bool value) { musicEnabledSaveProperty->value(value); });
    if (offered.availableSounds.value())
        _onSounds = hub->Get<Signals::SwitchSounds>()->On([this](bool value) { soundsEnabledSaveProperty->value(value); });
    if (offered.availableHaptic.value()) {
        // Brings the service in line with the saved value before any switch is signalled. The
        // service is optional; without it the switch is still saved.
        if (hapticService) hapticService->enabled(hapticEnabledSaveProperty->value());
        _onHaptic = hub->Get<Signals::SwitchHaptic>()->On([this](bool value) {
            hapticEnabledSaveProperty->value(value);
            // Read back from the property, so the service follows what is stored and not the raw
            // signal value.
            if (hapticService) hapticService->enabled(hapticEnabledSaveProperty->value());
        });
    }
}

}  // namespace OrvikCore::Game
