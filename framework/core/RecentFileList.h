#pragma once

#include <string>
#include <vector>

// The recently used files: most recent first, at most four, kept in the profile's section
// "Recent File List" under the keys File1 to File4 and written there at every change.
class CRecentFileList {
public:
    static constexpr int kSize = 4;

    // Reads the list from the profile.
    void ReadList();

    // Puts path first (moving it when it is already listed) and writes the list. A path the
    // profile cannot store (one with a line break) is not listed.
    void Add(const std::string& path);
    // Removes entry index (0 = most recent) and writes the list.
    void Remove(int index);

    int GetSize() const { return int(m_names.size()); }
    const std::string& operator[](int index) const { return m_names[size_t(index)]; }

    // The menu item text of entry index: its number as mnemonic, then the path with every
    // "&" doubled so that it shows as written ("&1 /files/R&&D.txt").
    std::string MenuText(int index) const;

private:
    void WriteList() const;

    std::vector<std::string> m_names;
};
