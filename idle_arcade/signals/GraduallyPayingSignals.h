/*
 * Declares a pair of signals without arguments, so a listener learns nothing beyond the event
 * itself.
 */
#pragma once

#include "signals_toolkit/signals/ASignal.h"

namespace OrvikSDK::Modules::IdleArcade::Signals {

class GraduallyPayingSignals {
public:
    // The two bases are identical; the separate class names are what keeps the signals apart.
    class Run : public OrvikSignals::ASignal<> {};
    class Stop : public OrvikSignals::ASignal<> {};
};

}  // namespace OrvikSDK::Modules::IdleArcade::Signals
