// The print service's queues as the program reaches them. A test process finds no print
// service (its socket would be in the test's own folder), so every job is refused with the
// service's reason, and no job reaches a real printer.

#include "platform/core/PrintQueue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(PrintQueue, AJobThatNoServiceTakesIsRefusedWithTheReason) {
    const std::vector<std::uint8_t> pdf = {'%', 'P', 'D', 'F'};
    struct Case {
        const char* name;
        const char* printer;
        bool reason;
    };
    const Case cases[] = {
        {"a queue of a service that cannot be reached", "pdf", true},
        {"an instance of such a queue", "pdf/draft", true},
        {"no queue at all", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string reason = "left over";
        EXPECT_FALSE(SubmitToPrintQueue({c.printer, "monday.lpk", {{"media", "A4"}}}, pdf, reason));
        EXPECT_EQ(!reason.empty(), c.reason) << reason;
    }
}

} // namespace
