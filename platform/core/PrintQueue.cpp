#include "platform/core/PrintQueue.h"

#include <cups/cups.h>

#include <algorithm>

namespace {

// The service's own prompt reads a password from the terminal the program was started from,
// which would stop the program there without a word in its windows.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) {
    return nullptr;
}

std::string LastReason() {
    const char* text = cupsLastErrorString();
    return text ? text : "";
}

// The options in the service's own list, freed with the object.
class COptions {
public:
    explicit COptions(const PrintQueueJob& job) {
        for (const auto& [name, value] : job.options)
            m_nCount = cupsAddOption(name.c_str(), value.c_str(), m_nCount, &m_pOptions);
    }
    ~COptions() { cupsFreeOptions(m_nCount, m_pOptions); }
    COptions(const COptions&) = delete;
    COptions& operator=(const COptions&) = delete;

    int Count() const { return m_nCount; }
    cups_option_t* Options() const { return m_pOptions; }

private:
    int m_nCount = 0;
    cups_option_t* m_pOptions = nullptr;
};

bool SendDocument(const std::string& queue, int id, const PrintQueueJob& job,
                  std::span<const std::uint8_t> pdf) {
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.c_str(), id, job.title.c_str(), CUPS_FORMAT_PDF,
                          1) != HTTP_STATUS_CONTINUE)
        return false;
    constexpr std::size_t CHUNK = 64 * 1024;
    for (std::size_t done = 0; done < pdf.size(); done += CHUNK) {
        const std::size_t n = std::min(CHUNK, pdf.size() - done);
        if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, reinterpret_cast<const char*>(&pdf[done]), n) !=
            HTTP_STATUS_CONTINUE) {
            // Ends the request the service is waiting on; the job is cancelled below.
            cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.c_str());
            return false;
        }
    }
    return cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.c_str()) <= IPP_STATUS_OK_CONFLICTING;
}

} // namespace

bool SubmitToPrintQueue(const PrintQueueJob& job, std::span<const std::uint8_t> pdf,
                        std::string& reason) {
    reason.clear();
    const std::string queue = job.printer.substr(0, job.printer.find('/'));
    if (queue.empty())
        return false;
    cupsSetPasswordCB2(NoPassword, nullptr);
    const COptions options(job);
    const int id = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.c_str(), job.title.c_str(),
                                 options.Count(), options.Options());
    if (id == 0) {
        reason = LastReason();
        return false;
    }
    if (!SendDocument(queue, id, job, pdf)) {
        reason = LastReason();
        cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.c_str(), id, 0);
        return false;
    }
    return true;
}
