#pragma once

#include "framework/core/Clock.h"

#include <ctime>

// A clock for tests that stands still where it is set: constructing it installs it
// (SetClock) at the system's time of that moment, destroying it puts back what was
// installed before. A test moves it on instead of sleeping.
class TestClock : public IClock {
public:
    TestClock();
    ~TestClock() override;
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    timespec Now() const override { return m_now; }

    void Set(timespec now) { m_now = now; }
    void AdvanceSeconds(time_t seconds) { m_now.tv_sec += seconds; }

private:
    timespec m_now{};
    const IClock* m_pPrevious;
};
