// Parses arbitrary bytes as the message a later start sends the running program, and sends
// them as a path. Whatever parses must be exactly the message made for its path; a path a
// sender may send (absolute, without NUL, within the longest message) must parse back whole,
// and any other must not parse.
#include "platform/core/OpenCommand.h"
#include "platform/core/PathName.h"

#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto path = ParseOpenCommand(bytes)) {
        if (MakeOpenCommand(*path) != bytes || !IsAbsolutePath(*path) ||
            path->find('\0') != std::string::npos)
            std::abort();
    }
    const std::string message = MakeOpenCommand(bytes);
    const bool sendable = IsAbsolutePath(bytes) && bytes.find('\0') == std::string_view::npos &&
                          message.size() <= MAX_OPEN_MESSAGE;
    const auto back = ParseOpenCommand(message);
    if (back.has_value() != sendable || (back && *back != bytes))
        std::abort();
    return 0;
}
