/*
 * Takes the place of the print service while it lives and stores or refuses what is submitted;
 * nested fakes must end in reverse order, as each restores the one before.
 */
#include "tests/support/FakePrintSpooler.h"

namespace {

IPrintSpooler* g_pCurrent = nullptr;

} // namespace

FakePrintSpooler::FakePrintSpooler() : m_pPrevious(g_pCurrent) {
    g_pCurrent = this;
    SetPrintSpooler(this);
}

FakePrintSpooler::~FakePrintSpooler() {
    g_pCurrent = m_pPrevious;
    SetPrintSpooler(m_pPrevious);
}

bool FakePrintSpooler::Submit(const PrintQueueJob& job, std::span<const std::uint8_t> pdf,
                              std::string& reason) {
    ++offered;
    if (refuseWith) {
        reason = *refuseWith;
        return false;
    }
    // The bytes are copied, since the span only borrows them from the caller.
    jobs.push_back({job, std::vector<std::uint8_t>(pdf.begin(), pdf.end())});
    return true;
}
