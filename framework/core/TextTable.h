#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The form of a table of texts by number, the layer's (framework/core/LayerStrings.cpp) and
// a program's: sorted by number so that a lookup is a binary search, and
// constant-initialised, so that static objects of other files may look strings up during
// their own construction.
namespace framework {

struct StringEntry {
    unsigned id;
    std::string_view text;
};

// Whether every number is greater than the one before, as the search needs.
constexpr bool StrictlyIncreasing(std::span<const StringEntry> table) {
    return std::adjacent_find(table.begin(), table.end(),
                              [](const StringEntry& a, const StringEntry& b) {
                                  return a.id >= b.id;
                              }) == table.end();
}

// The text of number `id` in `table`, or nullopt when the table holds none.
constexpr std::optional<std::string_view> FindIn(std::span<const StringEntry> table, unsigned id) {
    const auto it = std::lower_bound(table.begin(), table.end(), id,
                                     [](const StringEntry& e, unsigned n) { return e.id < n; });
    if (it == table.end() || it->id != id)
        return std::nullopt;
    return it->text;
}

// `text` with every "%1" replaced by `arg` (the form of messages with a file name or a
// version in them); `arg` itself is not searched.
inline std::string Format1(std::string_view text, std::string_view arg) {
    std::string result;
    result.reserve(text.size() + arg.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '1') {
            result += arg;
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

// `text` with "%1", "%2", ... "%9" replaced by `args` in order; a number without its
// argument stays as it is, and no argument is itself searched.
inline std::string FormatN(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char digit = i + 1 < text.size() ? text[i + 1] : '\0';
        const std::size_t n = digit >= '1' && digit <= '9' ? std::size_t(digit - '1') : args.size();
        if (text[i] == '%' && n < args.size()) {
            result += args.begin()[n];
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

} // namespace framework
