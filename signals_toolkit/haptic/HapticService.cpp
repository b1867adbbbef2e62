#include "signals_toolkit/haptic/HapticService.h"

#include <stdexcept>

namespace OrvikCore::Tools::Haptic {

HapticService::~HapticService() {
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

void HapticServiceProjectInstaller::InstallBindings() {
    Container().Bind<Game::IHapticService>().To<HapticService>().AsSingle().NonLazy();
}

void HapticServiceProjectInstaller::DummyVibrate() {
    Container().Resolve<Eng::IHaptics>()->Vibrate();
    throw std::logic_error("Never call this method!");
}

}  // namespace OrvikCore::Tools::Haptic
