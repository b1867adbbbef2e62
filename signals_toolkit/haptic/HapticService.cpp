/*
 * Forwards haptic requests to the platform and keeps a playing flag that a request sets and the
 * platform's stop notification clears.
 */
#include "signals_toolkit/haptic/HapticService.h"

namespace OrvikCore::Tools::Haptic {

HapticService::~HapticService() {
    // The callback captures this, so it must not outlive the service.
    if (_haptics && _stoppedSubscription) _haptics->RemovePatternStopped(_stoppedSubscription);
}

void HapticService::Construct(Eng::IHaptics* haptics) {
    _haptics = haptics;
    _stoppedSubscription = _haptics->AddPatternStopped([this] { _playing = false; });
}

void HapticService::Play(Eng::HapticType type) {
    if (!_enabled) return;
    _playing = true;
    _haptics->Haptic(type, false, false);
}

}  // namespace OrvikCore::Tools::Haptic
