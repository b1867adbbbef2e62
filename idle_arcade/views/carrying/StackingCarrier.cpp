#include "idle_arcade/views/carrying/StackingCarrier.h"

#include "engine/di/Container.h"
#include "signals_toolkit/haptic/IHapticService.h"

namespace OrvikSDK::Modules::IdleArcade {

void StackingCarrier::Fields(Eng::FieldVisitor& v) {
    LevelItem::Fields(v);
    v.Field("_capacity", _capacity);
    v.Field("_useValueProviderForCapacity", _useValueProviderForCapacity);
}

void StackingCarrier::Inject(Eng::Di::Injector& in) {
    LevelItem::Inject(in);
    in(hapticService);
}

int StackingCarrier::capacity() const {
    return _useValueProviderForCapacity && _capacityProvider ? _capacityProvider() : _capacity;
}

}  // namespace OrvikSDK::Modules::IdleArcade
