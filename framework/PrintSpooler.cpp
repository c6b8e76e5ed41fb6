/*
 * Routes print jobs to the installed spooler, or to one that forwards to SubmitToPrintQueue while
 * none is installed.
 */
#include "framework/PrintSpooler.h"

namespace {

class CSystemPrintSpooler : public IPrintSpooler {
public:
    bool Submit(const PrintQueueJob& job, std::span<const std::uint8_t> pdf,
                std::string& reason) override {
        return SubmitToPrintQueue(job, pdf, reason);
    }
};

IPrintSpooler* g_pInstalled = nullptr;

} // namespace

IPrintSpooler& PrintSpooler() {
    static CSystemPrintSpooler system;
    return g_pInstalled ? *g_pInstalled : system;
}

void SetPrintSpooler(IPrintSpooler* spooler) {
    // The caller keeps it alive until another call replaces it.
    g_pInstalled = spooler;
}
