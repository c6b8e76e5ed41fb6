/*
 * Installs a clock stopped at the system's time and restores the previous one, so nested clocks
 * must end in reverse order.
 */
#include "tests/support/TestClock.h"

namespace {

const IClock* g_pCurrent = nullptr;

} // namespace

TestClock::TestClock() : m_pPrevious(g_pCurrent) {
    ::clock_gettime(CLOCK_REALTIME, &m_now);
    g_pCurrent = this;
    SetClock(this);
}

TestClock::~TestClock() {
    g_pCurrent = m_pPrevious;
    SetClock(m_pPrevious);
}
