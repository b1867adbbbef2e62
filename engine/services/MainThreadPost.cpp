#include "engine/services/MainThreadPost.h"

#include "engine/time/DelayedCalls.h"

namespace Eng {

MainThreadPost PostOnLaterFrame(DelayedCalls& calls) {
    return [&calls](std::function<void()> callback) {
        // The first hop lands in the next routine pass; calls added there wait for the one after.
        calls.After(0.0, &calls, [&calls, callback = std::move(callback)]() mutable {
            calls.After(0.0, &calls, std::move(callback));
        });
    };
}

}  // namespace Eng
