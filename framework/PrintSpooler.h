#pragma once

#include "platform/core/PrintQueue.h"

#include <cstdint>
#include <span>
#include <string>

// The print service that takes a printer's finished jobs. The system's is in force from the
// start; a test installs its own, so that no test reaches a real printer and a test can see
// what was sent and make the service refuse.
class IPrintSpooler {
public:
    virtual ~IPrintSpooler() = default;

    // Queues the PDF document pdf as job, whole or not at all; false with the service's
    // reason (possibly empty) when it did not take it.
    virtual bool Submit(const PrintQueueJob& job, std::span<const std::uint8_t> pdf,
                        std::string& reason) = 0;
};

// The spooler in force. Never null.
IPrintSpooler& PrintSpooler();
// Installs spooler (not owned) in place of the system's; null restores it.
void SetPrintSpooler(IPrintSpooler* spooler);
