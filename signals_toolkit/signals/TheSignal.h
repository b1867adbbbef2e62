#pragma once

#include "signals_toolkit/signals/ASignal.h"

#include <cstdint>
#include <string>

namespace OrvikSignals {

// Ready-made signals that an object owns and exposes, such as a model's change signal.
template <class... Args>
class TheSignal : public ASignal<Args...> {};

class TheSignalInt : public ASignal<int> {};
class TheSignalUint : public ASignal<std::uint32_t> {};
class TheSignalDouble : public ASignal<double> {};
class TheSignalFloat : public ASignal<float> {};
class TheSignalBool : public ASignal<bool> {};
class TheSignalString : public ASignal<std::string> {};

}  // namespace OrvikSignals
