#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

// One job for a queue of the system's print service.
struct PrintQueueJob {
    // The queue; a name with an instance ("queue/instance") goes to its queue.
    std::string printer;
    // The job's name in the queue, UTF-8.
    std::string title;
    // The service's job options (name, value) in order: media, copies, sides, ...
    std::vector<std::pair<std::string, std::string>> options;
};

// Hands a PDF document to the print service as job. The queue gets the job whole or not at
// all: a job the service made and then could not take the document for is cancelled again.
// False with the service's reason (possibly empty) when it refuses the job, is not there or
// cannot be reached. Never asks for a password: a service that wants one refuses.
bool SubmitToPrintQueue(const PrintQueueJob& job, std::span<const std::uint8_t> pdf,
                        std::string& reason);
