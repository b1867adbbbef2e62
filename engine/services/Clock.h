#pragma once

#include "engine/services/DateTime.h"

namespace Eng {

// The wall clock behind anything that schedules by calendar time, so tests can set the time.
class IClock {
public:
    virtual ~IClock() = default;
    // The current local date and time.
    virtual DateTime Now() const = 0;
};

class SystemClock final : public IClock {
public:
    DateTime Now() const override;
};

// A clock that stands still until told otherwise.
class ManualClock final : public IClock {
public:
    explicit ManualClock(DateTime now = DateTime(2024, 1, 1)) : _now(now) {}
    DateTime Now() const override { return _now; }
    void Set(DateTime now) { _now = now; }
    void AdvanceHours(double hours) { _now = _now.AddHours(hours); }

private:
    DateTime _now;
};

}  // namespace Eng
