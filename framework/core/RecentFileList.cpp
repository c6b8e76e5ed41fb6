#include "framework/core/RecentFileList.h"

#include "framework/core/LayerStrings.h"
#include "framework/core/Profile.h"
#include "framework/core/StringIds.h"

#include <algorithm>
#include <string_view>

namespace {

std::string Section() {
    return framework::LoadString(IDS_RECENT_SECTION);
}

// "File1" to "File4".
std::string EntryKey(int index) {
    const std::string format = framework::LoadString(IDS_RECENT_KEY_FORMAT);
    const size_t at = format.find("%d");
    if (at == std::string::npos)
        return format;
    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on replace() here.
    std::string key = format.substr(0, at);
    key += std::to_string(index + 1);
    key += std::string_view(format).substr(at + 2);
    return key;
}

} // namespace

void CRecentFileList::ReadList() {
    m_names.clear();
    for (int i = 0; i < kSize; ++i) {
        std::string name = GetProfileString(Section(), EntryKey(i));
        if (!name.empty())
            m_names.push_back(std::move(name));
    }
}

void CRecentFileList::Add(const std::string& path) {
    // A path the profile cannot store would leave the entries after it written twice.
    if (!CanWriteProfileString(path))
        return;
    std::erase(m_names, path);
    m_names.insert(m_names.begin(), path);
    if (m_names.size() > size_t(kSize))
        m_names.resize(kSize);
    WriteList();
}

void CRecentFileList::Remove(int index) {
    if (index < 0 || index >= GetSize())
        return;
    m_names.erase(m_names.begin() + index);
    WriteList();
}

std::string CRecentFileList::MenuText(int index) const {
    std::string text = "&";
    text += std::to_string(index + 1);
    text += ' ';
    for (char c : m_names[size_t(index)]) {
        text += c;
        if (c == '&')
            text += '&';
    }
    return text;
}

void CRecentFileList::WriteList() const {
    // Keys past the end are removed, so that an entry taken off the list stays off it.
    for (int i = 0; i < kSize; ++i) {
        if (i < GetSize())
            WriteProfileString(Section(), EntryKey(i), m_names[size_t(i)]);
        else
            DeleteProfileKey(Section(), EntryKey(i));
    }
}
