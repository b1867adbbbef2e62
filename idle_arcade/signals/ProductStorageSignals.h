#pragma once

#include "signals_toolkit/signals/ASignal.h"

namespace OrvikSDK::Modules::IdleArcade {
class InteractorCharacterModel;
class ProductStorage;
}  // namespace OrvikSDK::Modules::IdleArcade

namespace OrvikSDK::Modules::IdleArcade::Signals {

// A character starts or stops using a product storage (every room forwards both to the scene hub).
class ProductStorageSignals {
public:
    class Interact : public OrvikSignals::ASignal<InteractorCharacterModel*, ProductStorage*> {};
    class StopInteraction : public OrvikSignals::ASignal<InteractorCharacterModel*, ProductStorage*> {};
};

}  // namespace OrvikSDK::Modules::IdleArcade::Signals
