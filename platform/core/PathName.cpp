/*
 * Makes paths absolute by working on their text: the system is asked only for the current folder,
 * so links are not followed and the file need not exist. FullPath puts that folder in front where
 * needed, splits the result at slashes into a stack of components and joins them again.
 */
#include "platform/core/PathName.h"

#include <cerrno>
#include <vector>

#include <unistd.h>

namespace {

// The current folder's path, or nothing when it cannot be told (removed, too long).
std::string CurrentFolder() {
    std::string folder(256, '\0');
    for (;;) {
        if (::getcwd(folder.data(), folder.size())) {
            // The buffer is usually longer than the path, so it is cut at getcwd's NUL.
            folder.resize(folder.find('\0'));
            return folder;
        }
        if (errno != ERANGE)
            return {};
        folder.resize(folder.size() * 2);
    }
}

} // namespace

bool IsAbsolutePath(std::string_view path) {
    return !path.empty() && path.front() == '/';
}

std::string FullPath(const std::string& path) {
    std::string absolute = path;
    if (!IsAbsolutePath(path)) {
        const std::string folder = CurrentFolder();
        // getcwd gives an absolute path; anything else is not a folder to resolve against.
        if (!IsAbsolutePath(folder))
            return path;
        absolute = folder + "/" + path;
    }
    // These are views into absolute, which must stay unchanged until the join. For "/a/./b//../c"
    // the stack grows to a, b, drops b and takes c, giving "/a/c".
    std::vector<std::string_view> parts;
    const std::string_view rest(absolute);
    for (size_t start = 0; start < rest.size();) {
        size_t end = rest.find('/', start);
        if (end == std::string_view::npos)
            end = rest.size();
        const std::string_view part = rest.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    // The join would turn an empty stack, as from "/..", into an empty string.
    if (parts.empty())
        return "/";
    std::string full;
    for (std::string_view part : parts) {
        full += '/';
        full += part;
    }
    return full;
}
