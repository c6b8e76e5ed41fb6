#include "framework/core/IniFile.h"

#include "framework/core/LeadingInteger.h"

#include <string_view>

namespace {

// The lines are looked at through views: a lookup copies nothing but the value it finds.
constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view s) {
    const size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const size_t last = s.find_last_not_of(kBlanks);
    return s.substr(first, last - first + 1);
}

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

bool InMatchingQuotes(std::string_view s) {
    return s.size() >= 2 && IsQuote(s.front()) && s.back() == s.front();
}

// A value as it reads from its line (already without the blanks around it).
std::string_view Unquote(std::string_view text) {
    return InMatchingQuotes(text) ? text.substr(1, text.size() - 2) : text;
}

// The text to write for a value so that Unquote(Trim(text)) gives the value back.
std::string Quote(const std::string& value) {
    const auto blank = [](char c) { return kBlanks.find(c) != std::string_view::npos; };
    const bool blankAtAnEnd = !value.empty() && (blank(value.front()) || blank(value.back()));
    return blankAtAnEnd || InMatchingQuotes(value) ? '"' + value + '"' : value;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// The line without the carriage return of a CR LF line end.
std::string_view Content(std::string_view line) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// The section name when the line is a section header.
std::optional<std::string_view> HeaderName(std::string_view line) {
    const std::string_view t = Trim(Content(line));
    if (t.empty() || t[0] != '[')
        return std::nullopt;
    const size_t close = t.find(']');
    return Trim(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

// The key and value when the line is a "key=value" line (not a comment, not a header).
std::optional<KeyLine> ParseKeyLine(std::string_view line) {
    const std::string_view c = Content(line);
    const std::string_view t = Trim(c);
    if (t.empty() || t[0] == ';' || t[0] == '[')
        return std::nullopt;
    const size_t eq = c.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    KeyLine kl{Trim(c.substr(0, eq)), Unquote(Trim(c.substr(eq + 1)))};
    if (kl.key.empty())
        return std::nullopt;
    return kl;
}

bool HasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

CIniFile::CIniFile(const std::string& text) {
    size_t start = 0;
    while (start < text.size()) {
        const size_t nl = text.find('\n', start);
        if (nl == std::string::npos) {
            m_lines.push_back({text.substr(start)});
            m_bFinalEol = false;
            break;
        }
        m_lines.push_back({text.substr(start, nl - start)});
        start = nl + 1;
    }
    // New lines follow the file's own line ends.
    if (!m_lines.empty() && !m_lines.front().text.empty() && m_lines.front().text.back() == '\r')
        m_bCrLf = true;
}

std::optional<size_t> CIniFile::FindSection(std::string_view section) const {
    // A header's name is read without the blanks around it, so a name is looked for so too.
    section = Trim(section);
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const auto name = HeaderName(m_lines[i].text);
        if (name && EqualNoCase(*name, section))
            return i;
    }
    return std::nullopt;
}

size_t CIniFile::SectionEnd(size_t header) const {
    size_t i = header + 1;
    while (i < m_lines.size() && !HeaderName(m_lines[i].text))
        ++i;
    return i;
}

std::optional<size_t> CIniFile::FindKey(size_t header, std::string_view key) const {
    key = Trim(key);
    const size_t end = SectionEnd(header);
    for (size_t i = header + 1; i < end; ++i) {
        const auto kl = ParseKeyLine(m_lines[i].text);
        if (kl && EqualNoCase(kl->key, key))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string> CIniFile::Get(const std::string& section, const std::string& key) const {
    const auto header = FindSection(section);
    if (!header)
        return std::nullopt;
    const auto line = FindKey(*header, key);
    if (!line)
        return std::nullopt;
    return std::string(ParseKeyLine(m_lines[*line].text)->value);
}

bool CIniFile::Set(const std::string& section, const std::string& key, const std::string& value) {
    const std::string_view trimmedKey = Trim(key);
    if (HasLineBreak(section) || section.find(']') != std::string::npos || HasLineBreak(key) ||
        key.find('=') != std::string::npos || trimmedKey.empty() || trimmedKey[0] == ';' ||
        trimmedKey[0] == '[' || !CanHoldValue(value))
        return false;
    // A line of our own ends the way the file's lines end.
    const std::string cr = m_bCrLf ? "\r" : "";
    const auto header = FindSection(section);
    if (!header) {
        if (!m_lines.empty() && !Trim(Content(m_lines.back().text)).empty())
            m_lines.push_back({cr});
        m_lines.push_back({"[" + std::string(Trim(section)) + "]" + cr});
        m_lines.push_back({std::string(trimmedKey) + "=" + Quote(value) + cr});
        m_bFinalEol = true;
        return true;
    }
    if (const auto line = FindKey(*header, key)) {
        const KeyLine old = *ParseKeyLine(m_lines[*line].text);
        // The key keeps the spelling it has in the file; a line that says it already stays.
        if (old.value != value)
            m_lines[*line].text = std::string(old.key) + "=" + Quote(value) + cr;
        return true;
    }
    // After the section's last line that is not blank, so that the blank lines between
    // sections stay where they are.
    size_t at = SectionEnd(*header);
    while (at > *header + 1 && Trim(Content(m_lines[at - 1].text)).empty())
        --at;
    if (at == m_lines.size())
        m_bFinalEol = true;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at),
                   {std::string(trimmedKey) + "=" + Quote(value) + cr});
    return true;
}

bool CIniFile::CanHoldValue(const std::string& value) {
    return !HasLineBreak(value);
}

bool CIniFile::Remove(const std::string& section, const std::string& key) {
    const auto header = FindSection(section);
    if (!header)
        return false;
    const auto line = FindKey(*header, key);
    if (!line)
        return false;
    // Only the file's last line can lack a line end: when it goes, the line before it keeps
    // the end it had.
    if (*line + 1 == m_lines.size())
        m_bFinalEol = true;
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*line));
    return true;
}

std::string CIniFile::Text() const {
    std::string out;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        out += m_lines[i].text;
        if (i + 1 < m_lines.size() || m_bFinalEol)
            out += '\n';
    }
    return out;
}

int ParseProfileInt(const std::string& text) {
    return LeadingInt16(text);
}
