// Reads arbitrary bytes as an initialisation file, then sets and removes keys in it. The
// bytes split at each NUL: the file's text, then triples of section, key and value to set.
// A file that is not changed must be written back byte for byte; a write that is refused,
// or that sets the value a key already has, must leave the text as it was; a value that is
// set must read back exactly, also from the text written; a removal takes one line.
#include "framework/core/IniFile.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

std::vector<std::string> Pieces(std::string_view bytes) {
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t nul = bytes.find('\0');
        pieces.emplace_back(bytes.substr(0, nul));
        if (nul == std::string_view::npos)
            return pieces;
        bytes.remove_prefix(nul + 1);
    }
}

std::size_t Lines(const std::string& text) {
    std::size_t count = 0;
    for (char c : text)
        count += c == '\n';
    return count + (!text.empty() && text.back() != '\n');
}

void CheckInteger(const std::optional<std::string>& value) {
    if (value) {
        const int n = ParseProfileInt(*value);
        Check(n >= -32768 && n <= 32767);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Any bytes, NULs too, read and written back unchanged.
    Check(CIniFile(std::string(bytes)).Text() == bytes);

    const std::vector<std::string> pieces = Pieces(bytes);
    CIniFile ini(pieces[0]);
    struct Key {
        std::string section, key;
    };
    std::vector<Key> keys;
    for (std::size_t i = 1; i + 2 < pieces.size(); i += 3) {
        const std::string& section = pieces[i];
        const std::string& key = pieces[i + 1];
        const std::string& value = pieces[i + 2];
        const std::string before = ini.Text();
        CheckInteger(ini.Get(section, key));
        if (!ini.Set(section, key, value)) {
            Check(ini.Text() == before);
            continue;
        }
        Check(ini.Get(section, key) == value);
        const std::string after = ini.Text();
        Check(CIniFile(after).Get(section, key) == value);
        Check(CIniFile(after).Text() == after);
        Check(ini.Set(section, key, value) && ini.Text() == after);
        keys.push_back({section, key});
    }
    for (const Key& k : keys) {
        const std::string before = ini.Text();
        if (ini.Remove(k.section, k.key))
            Check(Lines(ini.Text()) + 1 == Lines(before));
        else
            Check(ini.Text() == before);
    }
    return 0;
}
