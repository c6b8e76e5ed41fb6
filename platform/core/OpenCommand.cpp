#include "platform/core/OpenCommand.h"

#include "platform/core/PathName.h"

namespace {

constexpr std::string_view kPrefix = "[open(\"";
constexpr std::string_view kSuffix = "\")]";

} // namespace

std::string MakeOpenCommand(std::string_view path) {
    std::string message(kPrefix);
    message += path;
    message += kSuffix;
    return message;
}

std::optional<std::string> ParseOpenCommand(std::string_view message) {
    if (message.size() > MAX_OPEN_MESSAGE || message.find('\0') != std::string_view::npos)
        return std::nullopt;
    // The size test also refuses a prefix and suffix that overlap, as in [open(")].
    if (message.size() <= kPrefix.size() + kSuffix.size() || !message.starts_with(kPrefix) ||
        !message.ends_with(kSuffix))
        return std::nullopt;
    const std::string_view path =
        message.substr(kPrefix.size(), message.size() - kPrefix.size() - kSuffix.size());
    // The sender's current folder is not ours: only an absolute path names the same file.
    if (!IsAbsolutePath(path))
        return std::nullopt;
    return std::string(path);
}
