#pragma once

#include <cstdint>

namespace Eng {

class Behaviour;

// Which per-frame hooks a behaviour type overrides. Only behaviours with a hook are visited each
// frame, so idle behaviours cost nothing.
using HookMask = std::uint8_t;
namespace Hooks {
inline constexpr HookMask None = 0;
// Bit k is the engine's hook list k.
inline constexpr HookMask FixedUpdate = 1;
inline constexpr HookMask Update = 2;
inline constexpr HookMask LateUpdate = 4;
inline constexpr HookMask All = Update | FixedUpdate | LateUpdate;
}  // namespace Hooks

// The per-frame hooks that T overrides (defined with Behaviour).
template <class T>
constexpr HookMask HookMaskOf();

}  // namespace Eng
