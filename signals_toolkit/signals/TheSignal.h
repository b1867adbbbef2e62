/*
 * Makes ASignal, whose constructor is protected, directly creatable, either with free argument
 * types or with one fixed type. Subscribing and dispatching are inherited unchanged. TheSignalInt
 * and TheSignal<int> are still distinct classes, so a hub keys them separately.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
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
// Handlers receive a const reference, unlike the scalars above, which go by value.
class TheSignalString : public ASignal<std::string> {};
class TheSignalColor : public ASignal<Eng::Color> {};
class TheSignalVector2 : public ASignal<Eng::Vector2> {};
class TheSignalVector3 : public ASignal<Eng::Vector3> {};
class TheSignalVector4 : public ASignal<Eng::Vector4> {};

}  // namespace OrvikSignals
