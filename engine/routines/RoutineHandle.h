#pragma once

#include <cstdint>
#include <functional>

namespace Eng {

// Names one started routine. Stays valid to pass around after the routine ends: a stale handle
// reports not running and stopping it does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    bool IsEmpty() const { return _id == 0; }

    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
    std::uint64_t id() const { return _id; }

private:
    friend class RoutineScheduler;
    RoutineHandle(std::uint32_t slot, std::uint64_t id) : _slot(slot), _id(id) {}

    std::uint32_t _slot = 0;
    std::uint64_t _id = 0;  // unique for the process; 0 is the empty handle
};

}  // namespace Eng

template <>
struct std::hash<Eng::RoutineHandle> {
    std::size_t operator()(const Eng::RoutineHandle& h) const noexcept { return std::hash<std::uint64_t>{}(h.id()); }
};
