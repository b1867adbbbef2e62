#pragma once

#include <cstdint>

#include "engine/reactive/Observable.h"

// Streams of the running engine's frame, each value the frame count. Subscriptions end with the
// engine they were made under.
namespace Eng::Reactive {

// Every frame, after the behaviours' Update.
Observable<std::int64_t> EveryUpdate();
// Every frame, after LateUpdate (before the tweens).
Observable<std::int64_t> EveryLateUpdate();
// Every fixed step, after the behaviours' FixedUpdate.
Observable<std::int64_t> EveryFixedUpdate();

}  // namespace Eng::Reactive
