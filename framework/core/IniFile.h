#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of an initialisation file, read and changed the way the old private-profile
// functions did: "[Section]" lines open sections, "key=value" lines hold values, both
// found whatever their (ASCII) case and without the blanks around their names, and every
// line this class does not change (comments, blank lines, lines it cannot read) is written
// back exactly as it stood.
//
// A value reads back exactly as it was set. The blanks around a value are not part of it,
// and a value in matching quotes ("..." or '...') reads without them, as the old functions
// read them; so a value that begins or ends with a blank, or is itself in matching quotes,
// is written in double quotes.
class CIniFile {
public:
    CIniFile() = default;
    explicit CIniFile(const std::string& text);

    // The value of the first key of that name in the first section of that name, without
    // the blanks around it and then without one pair of matching quotes around it; nullopt
    // when there is no such key.
    std::optional<std::string> Get(const std::string& section, const std::string& key) const;

    // Sets the key's value (a missing section is added at the end, a missing key at the end
    // of its section); returns false, changing nothing, when the names or the value could not
    // be written as one line (a line break, "=" in a key, "]" in a section name).
    bool Set(const std::string& section, const std::string& key, const std::string& value);
    // Removes the key's line; true when there was one.
    bool Remove(const std::string& section, const std::string& key);

    // Whether Set can write the value (a line break cannot be written).
    static bool CanHoldValue(const std::string& value);

    std::string Text() const;

private:
    struct Line {
        std::string text; // as it stood, without its line end
    };
    // Index of the section's header line, or nullopt.
    std::optional<size_t> FindSection(std::string_view section) const;
    // Index of the key's line within the section starting at header, or nullopt.
    std::optional<size_t> FindKey(size_t header, std::string_view key) const;
    // One past the last line that belongs to the section starting at header.
    size_t SectionEnd(size_t header) const;

    std::vector<Line> m_lines;
    bool m_bCrLf = false;
    bool m_bFinalEol = true;
};

// The old profile integer rule: optional blanks and sign, then the leading decimal digits
// (none gives 0), kept to 16 bits and read back with their sign ("65535" is -1).
int ParseProfileInt(const std::string& text);
