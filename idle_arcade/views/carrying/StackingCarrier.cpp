/*
 * Resolves how much a carrier may hold and receives the haptic service its subclasses use;
 * counting what is held is left to them.
 */
#include "idle_arcade/views/carrying/StackingCarrier.h"

#include "engine/di/Container.h"
#include "signals_toolkit/haptic/IHapticService.h"

namespace OrvikSDK::Modules::IdleArcade {

void StackingCarrier::Fields(Eng::FieldVisitor& v) {
    LevelItem::Fields(v);
    v.Field("_capacity", _capacity);
    v.Field("_useValueProviderForCapacity", _useValueProviderForCapacity);
    v.Field("_capacityProvider", _capacityProvider);
}

void StackingCarrier::Inject(Eng::Di::Injector& in) {
    LevelItem::Inject(in);
    in(hapticService);
}

int StackingCarrier::capacity() const {
    OrvikCore::Game::IntValueProvider* provider = _capacityProvider.Get();
    // Read afresh at each call, so a changed provider value applies at once; nothing is evicted
    // here if it drops.
    return _useValueProviderForCapacity && provider ? provider->value() : _capacity;
}

}  // namespace OrvikSDK::Modules::IdleArcade
