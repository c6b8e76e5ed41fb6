#include "model/UserFoodFile.h"

#include "model/FoodDatabase.h"
#include "model/UserFoodPath.h"
#include "model/UserFoodPiece.h"
#include "platform/core/FileStamp.h"
#include "platform/core/PlainFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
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

// The first bytes of the file, at most `limit`; sizeHint, its size as last seen, spares the
// buffer's growth. A read error ends the text there, as the end of the file would.
std::string ReadText(int fd, std::size_t limit, off_t sizeHint) {
    constexpr std::size_t SMALLEST = 4096;
    // One byte more than the file held lets a single read see that it has grown since.
    std::size_t capacity = std::min(
        limit, std::max(static_cast<std::size_t>(std::max<off_t>(sizeHint, 0)) + 1, SMALLEST));
    auto buf = std::make_unique_for_overwrite<char[]>(capacity);
    std::size_t have = 0;
    while (have < limit) {
        if (have == capacity) {
            const std::size_t grown = std::min(limit, capacity * 2);
            auto bigger = std::make_unique_for_overwrite<char[]>(grown);
            std::memcpy(bigger.get(), buf.get(), have);
            buf = std::move(bigger);
            capacity = grown;
        }
        const ssize_t n = ReadAt(fd, buf.get() + have, capacity - have, have);
        if (n <= 0)
            break;
        have += static_cast<std::size_t>(n);
    }
    return std::string(buf.get(), have);
}

// Where the first `limit` pieces start, read through in chunks: the count at opening, which
// keeps nothing of the text and makes nothing per piece.
std::vector<std::uint32_t> CountPieceStarts(int fd, std::size_t limit) {
    constexpr std::size_t CHUNK = 64 * 1024;
    const auto buf = std::make_unique_for_overwrite<char[]>(CHUNK + USERFOOD_PIECE_WINDOW);
    std::vector<std::uint32_t> starts;
    std::uint64_t bufStart = 0; // file offset of buf[0]
    std::size_t pos = 0;        // start of the next piece in buf
    std::size_t have = 0;       // bytes in buf
    bool atEnd = false;
    while (starts.size() < limit) {
        while (!atEnd && have - pos < USERFOOD_PIECE_WINDOW) {
            std::memmove(buf.get(), buf.get() + pos, have - pos);
            bufStart += pos;
            have -= pos;
            pos = 0;
            const ssize_t n = ReadAt(fd, buf.get() + have, CHUNK, bufStart + have);
            atEnd = n <= 0;
            if (n > 0) {
                const std::string_view read(buf.get() + have, static_cast<std::size_t>(n));
                const std::size_t end = read.find(USERFOOD_END_OF_TEXT);
                have += std::min(end, read.size());
                atEnd = end != std::string_view::npos;
            }
        }
        if (pos == have)
            break;
        starts.push_back(static_cast<std::uint32_t>(bufStart + pos));
        pos += UserFoodPieceSize(std::string_view(buf.get() + pos, have - pos));
    }
    return starts;
}

} // namespace

struct CUserFoodFile::Impl {
    std::string path; // absolute, so that the process may change its folder later
    int fd = -1;
    std::uint16_t count = 0;
    // The version of the file that `starts` and `text` describe, and its bytes up to the
    // last piece that can be asked for: read at the first lookup after opening (the count
    // keeps nothing of the text) and whenever a check finds a new version.
    FileStamp stamp;
    bool textRead = false;
    std::string text;
    // Where each piece starts.
    std::vector<std::uint32_t> starts;
    // The entries of that version as far as they were looked up: one per piece, made at
    // the first lookup; an entry whose basis weight is 0 (which no parsed entry has) is
    // not parsed yet.
    std::vector<UserFoodEntry> entries;
    FileCalls calls;

    bool Stat(const char* name, struct stat& st) {
        ++calls.stamps;
        return ::stat(name, &st) == 0;
    }
    bool FStat(struct stat& st) {
        ++calls.stamps;
        return ::fstat(fd, &st) == 0;
    }

    // Reads the first `limit` pieces of the version that `now` names.
    void Read(const FileStamp& now, std::size_t limit) {
        ++calls.texts;
        text = ReadText(fd, limit * USERFOOD_PIECE_WINDOW, now.size);
        starts = FindUserFoodPieceStarts(text, limit);
        entries.clear();
        stamp = now;
        textRead = true;
    }

    void Count(std::size_t limit) {
        ++calls.texts;
        starts = CountPieceStarts(fd, limit);
        textRead = false;
    }

    void Check() {
        if (fd < 0)
            return;
        struct stat st;
        const bool named = Stat(path.c_str(), st) && S_ISREG(st.st_mode);
        if (named && (st.st_dev != stamp.dev || st.st_ino != stamp.ino)) {
            if (const int newFd = OpenForReading(path); newFd >= 0) {
                ::close(fd);
                fd = newFd;
            }
            if (!FStat(st))
                return;
        } else if (!named && !FStat(st)) {
            return;
        }
        if (const FileStamp now = StampOf(st); !(now == stamp))
            Read(now, count);
    }

    const UserFoodEntry& Entry(unsigned k) {
        static const UserFoodEntry noPiece = ParseUserFoodPiece({});
        if (k >= starts.size())
            return noPiece;
        if (!textRead) {
            struct stat st;
            Read(FStat(st) ? StampOf(st) : stamp, count);
            if (k >= starts.size())
                return noPiece;
        }
        if (entries.empty())
            entries.resize(starts.size());
        UserFoodEntry& entry = entries[k];
        if (entry.values[NUT_WEIGHT] == 0) {
            // The text runs to the end of the file or holds a whole window past every start.
            UserFoodPieceBuffer buffer;
            entry = ParseUserFoodPiece(
                UserFoodPieceText(std::string_view(text).substr(starts[k]), buffer));
        }
        return entry;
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
    m_impl->stamp = m_impl->FStat(st) ? StampOf(st) : FileStamp{};
    m_impl->Count(MAX_USER_FOODS);
    m_impl->count = static_cast<std::uint16_t>(m_impl->starts.size());
}

void CUserFoodFile::Close() {
    if (m_impl->fd >= 0)
        ::close(m_impl->fd);
    m_impl->fd = -1;
    m_impl->count = 0;
    m_impl->stamp = {};
    m_impl->textRead = false;
    m_impl->text = {};
    m_impl->starts = {};
    m_impl->entries = {};
}

bool CUserFoodFile::IsOpen() const {
    return m_impl->fd >= 0;
}

std::uint16_t CUserFoodFile::GetCount() const {
    return m_impl->count;
}

void CUserFoodFile::CheckForChanges() {
    m_impl->Check();
}

const UserFoodEntry& CUserFoodFile::GetEntry(unsigned k) {
    return m_impl->Entry(k);
}

std::string CUserFoodFile::GetName(unsigned k) {
    return m_impl->Entry(k).name;
}

CNutrients CUserFoodFile::GetUserFoodNutrients(unsigned nFood) {
    // An index below the personal range reads as k beyond N, hence as an empty piece.
    return m_impl->Entry(nFood - NUM_BUILTIN_FOODS).values;
}

CUserFoodFile::FileCalls CUserFoodFile::Calls() const {
    return m_impl->calls;
}
