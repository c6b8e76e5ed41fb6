#pragma once

#include <string>
#include <string_view>

// A path is the bytes the system gave for it (from argv, a socket, the profile, a drop's URL):
// they need not be text of any encoding and are kept as they are up to the call that opens
// the file. Text is made of a path only to show it.

// Whether path names a file without regard to the current folder: it starts with "/".
bool IsAbsolutePath(std::string_view path);

// The absolute path that path stands for: made absolute against the current folder, then
// without "." components, ".." components (taken back against the component before them;
// at the root they stay there), repeated or trailing separators. A relative path stays as
// it is when the current folder cannot be told.
std::string FullPath(const std::string& path);
