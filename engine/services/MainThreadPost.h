#pragma once

#include <functional>

namespace Eng {

class DelayedCalls;

// Runs a callback later on the main thread (on a later frame), never inside the caller. Services
// that complete "asynchronously" take one, so tests can drive them with a plain queue.
using MainThreadPost = std::function<void(std::function<void()>)>;

// Posts through the engine's delayed calls, to the routine pass of the next frame at the earliest
// (a call added before this frame's pass would otherwise run in it).
MainThreadPost PostOnLaterFrame(DelayedCalls& calls);

}  // namespace Eng
