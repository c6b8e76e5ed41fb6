#include "model/UserFoodFile.h"

#include "model/FoodDatabase.h"
#include "model/UserFoodPath.h"
#include "model/UserFoodPiece.h"
#include "platform/core/FileStamp.h"
#include "platform/core/PlainFile.h"

#include <cerrno>
#include <filesystem>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Only a plain file can be the food file: a folder or a device would never give pieces,
// and a pipe would keep the program waiting at its start; either counts as no file.
int OpenForReading(const std::string& path) {
    return OpenPlainFile(path).fd;
}

ssize_t ReadAt(int fd, char* buf, std::size_t size, std::uint64_t offset) {
    for (;;) {
        const ssize_t n = ::pread(fd, buf, size, static_cast<off_t>(offset));
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

// The file offsets where pieces 0, 1, ... start, at most `limit` of them, in one pass.
// A read error ends the text there, as the end of the file would.
std::vector<std::uint64_t> ScanPieceStarts(int fd, std::size_t limit) {
    constexpr std::size_t CHUNK = 64 * 1024;
    std::vector<std::uint64_t> starts;
    std::string buf;
    std::uint64_t bufStart = 0; // file offset of buf[0]
    std::size_t pos = 0;        // start of the next piece in buf
    bool atEnd = false;
    while (starts.size() < limit) {
        while (!atEnd && buf.size() - pos < USERFOOD_PIECE_WINDOW) {
            buf.erase(0, pos);
            bufStart += pos;
            pos = 0;
            const std::size_t had = buf.size();
            buf.resize(had + CHUNK);
            const ssize_t n = ReadAt(fd, buf.data() + had, CHUNK, bufStart + had);
            buf.resize(had + static_cast<std::size_t>(n > 0 ? n : 0));
            atEnd = n <= 0;
        }
        const auto piece = CutUserFoodPiece(std::string_view(buf).substr(pos));
        if (!piece)
            break;
        starts.push_back(bufStart + pos);
        pos += piece->rawSize;
    }
    return starts;
}

} // namespace

struct CUserFoodFile::Impl {
    std::string path; // absolute, so that the process may change its folder later
    int fd = -1;
    std::uint16_t count = 0;
    // Where each piece starts in the version of the file that `stamp` names. Kept so that
    // a lookup reads one piece instead of every piece before it.
    std::vector<std::uint64_t> starts;
    FileStamp stamp;

    // Brings `starts` up to date with the file's current contents: follows the name to a
    // new file that replaced the old one, and rescans when the file was changed. A file
    // whose name has gone away is read on as it was.
    void Refresh() {
        struct stat st;
        const bool named = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
        if (named && (st.st_dev != stamp.dev || st.st_ino != stamp.ino)) {
            if (const int newFd = OpenForReading(path); newFd >= 0) {
                ::close(fd);
                fd = newFd;
            }
            if (::fstat(fd, &st) != 0)
                return;
        } else if (!named && ::fstat(fd, &st) != 0) {
            return;
        }
        const FileStamp now = StampOf(st);
        if (now == stamp)
            return;
        // N stays as counted at open; only the first N pieces can ever be asked for.
        starts = ScanPieceStarts(fd, count);
        stamp = now;
    }

    // Piece k of the current contents; empty when the file now holds fewer pieces.
    std::string ReadPiece(unsigned k) {
        if (fd < 0 || k >= count)
            return {};
        Refresh();
        if (k >= starts.size())
            return {};
        char window[USERFOOD_PIECE_WINDOW];
        const ssize_t n = ReadAt(fd, window, sizeof window, starts[k]);
        if (n <= 0)
            return {};
        auto piece = CutUserFoodPiece(std::string_view(window, static_cast<std::size_t>(n)));
        return piece ? std::move(piece->text) : std::string();
    }
};

CUserFoodFile theUserFoodFile;

CUserFoodFile::CUserFoodFile() : CUserFoodFile(FindUserFoodFile(ProcessUserFoodPlaces())) {}

CUserFoodFile::CUserFoodFile(const std::string& path) : m_impl(new Impl) {
    Open(path);
}

CUserFoodFile::~CUserFoodFile() {
    Close();
    delete m_impl;
}

void CUserFoodFile::Open(const std::string& path) {
    Close();
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    m_impl->path = ec ? path : absolute.string();
    m_impl->fd = OpenForReading(m_impl->path);
    if (m_impl->fd < 0)
        return;
    struct stat st;
    if (::fstat(m_impl->fd, &st) == 0)
        m_impl->stamp = StampOf(st);
    m_impl->starts = ScanPieceStarts(m_impl->fd, MAX_USER_FOODS);
    m_impl->count = static_cast<std::uint16_t>(m_impl->starts.size());
}

void CUserFoodFile::Close() {
    if (m_impl->fd >= 0)
        ::close(m_impl->fd);
    m_impl->fd = -1;
    m_impl->count = 0;
    m_impl->starts.clear();
    m_impl->stamp = {};
}

bool CUserFoodFile::IsOpen() const {
    return m_impl->fd >= 0;
}

std::uint16_t CUserFoodFile::GetCount() const {
    return m_impl->count;
}

std::string CUserFoodFile::GetName(unsigned k) {
    return ParseUserFoodPiece(m_impl->ReadPiece(k)).name;
}

CNutrients CUserFoodFile::GetUserFoodNutrients(unsigned nFood) {
    // An index below the personal range reads as k beyond N, hence as an empty piece.
    return ParseUserFoodPiece(m_impl->ReadPiece(nFood - NUM_BUILTIN_FOODS)).values;
}
