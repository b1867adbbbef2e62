/*
 * Binds the haptic interface to a single service that is built eagerly, not at first use.
 */
#include "signals_toolkit/haptic/HapticServiceProjectInstaller.h"

#include "signals_toolkit/haptic/HapticService.h"

#include <stdexcept>

namespace OrvikCore::Tools::Haptic {

void HapticServiceProjectInstaller::InstallBindings() {
    Container().Bind<Game::IHapticService>().To<HapticService>().AsSingle().NonLazy();
}

void HapticServiceProjectInstaller::DummyVibrate() {
    Container().Resolve<Eng::IHaptics>()->Vibrate();
    // Keeps the noreturn promise: once Vibrate returns, the method can leave only by throwing.
    throw std::logic_error("Never call this method!");
}

}  // namespace OrvikCore::Tools::Haptic
