#pragma once

#include "FileError.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Reads the file at path into `bytes`, at most maxBytes of it: a document format that can
// never use more needs no more, and a huge file opened by mistake costs no memory.
// A folder fails as access denied. On failure `bytes` holds no meaning.
FileResult ReadFileBytes(const std::string& path, std::size_t maxBytes,
                         std::vector<std::uint8_t>& bytes);

// Makes `bytes` the whole content of the file at path, so that a failure at any point
// leaves the old file as it was: the bytes go to a new file in the same folder, which is
// flushed to the disk and then renamed over the old one, taking over its permission
// bits; a file that may not be written is refused as before. A link is followed to the
// file it names. A device or pipe at path is written in
// place (renaming over it would remove it); a folder at path fails as access denied.
FileResult WriteFileBytes(const std::string& path, std::span<const std::uint8_t> bytes);
