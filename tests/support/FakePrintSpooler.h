#pragma once

#include "framework/PrintSpooler.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A print service for tests: constructing it installs it (SetPrintSpooler), destroying it
// puts back what was installed before. It keeps every job it is given, or refuses each
// one with the reason set in refuseWith.
class FakePrintSpooler : public IPrintSpooler {
public:
    struct Job {
        PrintQueueJob job;
        std::vector<std::uint8_t> pdf;
    };

    FakePrintSpooler();
    ~FakePrintSpooler() override;
    FakePrintSpooler(const FakePrintSpooler&) = delete;
    FakePrintSpooler& operator=(const FakePrintSpooler&) = delete;

    bool Submit(const PrintQueueJob& job, std::span<const std::uint8_t> pdf,
                std::string& reason) override;

    // The jobs taken, in order.
    std::vector<Job> jobs;
    // When set, every job is refused with this reason (empty: a service that gives none).
    std::optional<std::string> refuseWith;
    // How many jobs were offered, taken or refused.
    int offered = 0;

private:
    IPrintSpooler* m_pPrevious;
};
