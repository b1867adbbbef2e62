#pragma once

#include <cstdint>
#include <limits>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace Eng {

class RoutineScheduler;

// Something routines run on. A routine never outlives its host: the host's destruction stops what
// still runs on it. Behaviours are hosts; plain services use a RoutineHost of their own or a
// persistent behaviour.
class RoutineHost {
public:
    RoutineHost() = default;
    virtual ~RoutineHost();
    RoutineHost(const RoutineHost&) = delete;
    RoutineHost& operator=(const RoutineHost&) = delete;

    // Runs the routine at once up to its first wait. Returns an empty handle when the host refuses
    // (an inactive behaviour); a routine that ends before its first wait returns a stale handle.
    RoutineHandle StartRoutine(Routine routine);
    // Stops a routine of this host; handles of other hosts and ended routines are ignored.
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    int runningRoutineCount() const { return _routineCount; }

protected:
    // Asked before each start; a refusing host logs why.
    virtual bool CanStartRoutines() const { return true; }

private:
    friend class RoutineScheduler;
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

    RoutineScheduler* _scheduler = nullptr;  // set while routines run on this host
    std::uint32_t _head = kNone;
    int _routineCount = 0;
};

}  // namespace Eng
