/*
 * Text is split at line feeds into paragraphs, and each paragraph is filled greedily, word by
 * word, into a shared list of lines. Widths are counted in UTF-8 characters, not bytes, so a cut
 * falls between characters.
 */
#include "report/TextWrap.h"

#include <algorithm>

namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The longest start of `text` that takes at most `width` columns, never splitting a
// character.
std::size_t PrefixOfWidth(std::string_view text, std::size_t width) {
    std::size_t columns = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Counting only at lead bytes keeps the last fitting character whole: "aéb" at width 2
        // gives 3, the byte index of "b".
        if (!IsContinuationByte(text[i]) && columns++ == width)
            return i;
    }
    return text.size();
}

void WrapParagraph(std::string_view text, std::size_t width, std::vector<std::string>& lines) {
    std::string line;
    std::size_t lineWidth = 0;
    bool lineStarted = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == ' ' || text[pos] == '\t') {
            ++pos;
            continue;
        }
        const auto end = std::min(text.find_first_of(" \t", pos), text.size());
        std::string_view word = text.substr(pos, end - pos);
        pos = end;
        const std::size_t wordWidth = DisplayWidth(word);
        if (lineStarted && lineWidth + 1 + wordWidth <= width) {
            line += ' ';
            line += word;
            lineWidth += 1 + wordWidth;
            continue;
        }
        if (lineStarted)
            lines.push_back(std::move(line));
        // This loop needs a width of at least 1, which WrapWords ensures; at 0 the cut would never
        // advance. At width 4, "abcdefghij" yields "abcd" and "efgh", and "ij" stays open for the
        // next word.
        while (DisplayWidth(word) > width) {
            const auto cut = PrefixOfWidth(word, width);
            lines.emplace_back(word.substr(0, cut));
            word.remove_prefix(cut);
        }
        line = std::string(word);
        lineWidth = DisplayWidth(word);
        lineStarted = true;
    }
    // Pushed even when no word was found, so a blank paragraph still gives one empty line.
    lines.push_back(std::move(line));
}

} // namespace

std::size_t DisplayWidth(std::string_view text) {
    std::size_t columns = 0;
    for (char c : text)
        columns += IsContinuationByte(c) ? 0 : 1;
    return columns;
}

std::vector<std::string> WrapWords(std::string_view text, std::size_t width) {
    if (width == 0)
        width = 1;
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const auto feed = text.find('\n', start);
        WrapParagraph(text.substr(start, feed == std::string_view::npos ? feed : feed - start),
                      width, lines);
        if (feed == std::string_view::npos)
            return lines;
        start = feed + 1;
    }
}
