/*
 * Reads and writes a note as a header line followed by its text. Opening checks the header and
 * strips it, and saving puts it back through FileBytes. Both clear the modified flag only on
 * success and hand a failure back as a FileResult.
 */
#include "tests/framework/NoteDocument.h"

#include "framework/core/FileBytes.h"

#include <cstdint>
#include <vector>

namespace {

constexpr std::string_view kHeader = "note\n";
// A note a test writes is a few lines.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

} // namespace

std::string CNoteDocument::FileBytes(const std::string& text) {
    return std::string(kHeader) + text;
}

FileResult CNoteDocument::OnOpenDocument(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (const FileResult result = ReadFileBytes(path, kMaxFileBytes, bytes); !result.ok())
        return result;
    const std::string file(bytes.begin(), bytes.end());
    if (!file.starts_with(kHeader))
        return {FileError::BadFormat, FileStage::Read};
    // Reached only after both checks, so a failed open leaves m_text as it was.
    m_text = file.substr(kHeader.size());
    SetModifiedFlag(false);
    return {};
}

FileResult CNoteDocument::OnSaveDocument(const std::string& path) {
    const std::string file = FileBytes(m_text);
    const FileResult result =
        WriteFileBytes(path, {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
    if (result.ok())
        SetModifiedFlag(false);
    return result;
}
