#pragma once

#include "signals_toolkit/signals/ASignal.h"

namespace OrvikCore::Game {

class SoftCurrencyConsumer;
class SoftCurrencyView;

// Money pieces in the world.
class SoftCurrencySignals {
public:
    // A piece touched a consumer that may take it: the consumer is credited, then the piece is
    // pooled or stacked.
    class Pick : public OrvikSignals::ASignal<SoftCurrencyView*, SoftCurrencyConsumer*> {};
};

}  // namespace OrvikCore::Game
