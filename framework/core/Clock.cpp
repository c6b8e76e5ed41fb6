/*
 * Chooses at each call between the installed clock and the system's, so an installed clock must
 * stay alive until SetClock replaces it.
 */
#include "framework/core/Clock.h"

namespace {

class CSystemClock : public IClock {
public:
    timespec Now() const override {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        return now;
    }
};

const IClock* g_pInstalled = nullptr;

} // namespace

const IClock& Clock() {
    static const CSystemClock system;
    return g_pInstalled ? *g_pInstalled : system;
}

void SetClock(const IClock* clock) {
    g_pInstalled = clock;
}
