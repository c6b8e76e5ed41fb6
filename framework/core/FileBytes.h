#pragma once

#include "framework/core/FileError.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Reads the file at path into `bytes`, at most maxBytes of it: a document format that can
// never use more needs no more, and a huge file opened by mistake costs no memory.
// Only a plain file is read, and opening never waits: a folder fails as one (IsFolder), a
// pipe or a device (which holds no document, and could keep the program waiting for
// good) as a format error, unread. On failure `bytes` holds no meaning.
FileResult ReadFileBytes(const std::string& path, std::size_t maxBytes,
                         std::vector<std::uint8_t>& bytes);

// What a save does with a file that may be written but not replaced (see WriteFileBytes).
enum class InPlaceFallback {
    Allowed, // it is written in place: a document is better saved unsafely than not at all
    Refused, // the save fails and the old file stays whole: for output that can be made again
};

// Makes `bytes` the whole content of the file at path, so that a failure at any point
// leaves the old file as it was: the bytes go to a new file in the same folder, readable
// by its owner only until it is complete, which then takes over the old file's permission
// bits (a save that cannot give them fails), is flushed to the disk and is renamed over
// the old one. A file that does not exist yet gets the bits that the umask leaves of
// rw-rw-rw-. A file that may not be written is refused as before.
// When the folder takes no new file, or will not let the new one replace the old (a
// folder with the sticky bit), a file that may be written is written in place instead:
// truncated, written and flushed, without the safety of the replacement. With
// InPlaceFallback::Refused the save fails there instead: as a read-only folder when the
// folder takes no new file, as access denied when it will not let the old one be replaced.
// A file that does not exist yet fails as a read-only folder either way.
// A link at path is followed to the file it names, and the link is kept, but only where
// the system's protection of shared folders would follow it: in a sticky folder that
// everyone may write (as /tmp), only a link of the user's own or of the folder's owner.
// Anyone else's link there fails as access denied, so that nobody can plant a link that
// sends another user's save into a file of theirs. A link that names no file is replaced
// by the new file. A device or pipe at path is written in place (renaming over it would
// remove it); a folder at path fails as one (IsFolder).
FileResult WriteFileBytes(const std::string& path, std::span<const std::uint8_t> bytes,
                          InPlaceFallback fallback = InPlaceFallback::Allowed);
