#pragma once

#include <ctime>

// The wall clock the layer reads where a rule depends on the time of day (the profile
// trusts a version of its file only some seconds after it was changed). The system's
// real-time clock, the clock files' times are stamped by, is in force from the start; a
// test installs its own, so that it sets the time instead of waiting for it.
class IClock {
public:
    virtual ~IClock() = default;

    // The time now, in the real-time clock's terms.
    virtual timespec Now() const = 0;
};

// The clock in force. Never null.
const IClock& Clock();
// Installs clock (not owned) in place of the system's; null restores it.
void SetClock(const IClock* clock);
