#pragma once

#include <functional>

namespace Eng {

// The publisher's advertising and analytics kit, as a stand-in on this machine. Like the real kit
// it reports that it is ready asynchronously, some time after it was started, and only once.
class Dravokit {
public:
    static bool IsInitialized();
    // Listeners of the one ready notice; removed by the id given.
    static int AddInitializedListener(std::function<void()> listener);
    static void RemoveInitializedListener(int id);

    // Starts the kit: it becomes ready after `delaySeconds` of real time (at the earliest in the
    // next frame). Later calls do nothing.
    static void Initialize(double delaySeconds = 0.0);
    // Back to not started, without listeners (tests; the end of the process).
    static void Reset();
};

}  // namespace Eng
