#include "report/TerminalText.h"

#include <cstddef>

namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the UTF-8 character starting at text[i], or 0 when the bytes there are
// none (a stray continuation byte, a lead byte without its continuations, an overlong or
// surrogate form).
std::size_t CharacterLength(std::string_view text, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = at(0);
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (length == 0 || i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if (!IsContinuation(at(k)))
            return 0;
    }
    const unsigned char second = at(1);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
        return 0;
    return length;
}

void AppendOctal(std::string& out, unsigned char c) {
    out += '\\';
    out += static_cast<char>('0' + (c >> 6));
    out += static_cast<char>('0' + ((c >> 3) & 7));
    out += static_cast<char>('0' + (c & 7));
}

// The escape of a control character of the ASCII range.
void AppendControl(std::string& out, unsigned char c) {
    constexpr char kLetters[] = "abtnvfr"; // 0x07 to 0x0D
    if (c >= 0x07 && c <= 0x0D) {
        out += '\\';
        out += kLetters[c - 0x07];
    } else {
        AppendOctal(out, c);
    }
}

} // namespace

std::string EscapeControls(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c == 0x7F) {
            AppendControl(out, c);
            ++i;
        } else if (c == '\\') {
            out += "\\\\";
            ++i;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
        } else if (const std::size_t length = CharacterLength(name, i); length > 0) {
            // U+0080 to U+009F, the C1 controls, are C2 80 to C2 9F.
            const bool control = c == 0xC2 && static_cast<unsigned char>(name[i + 1]) <= 0x9F;
            for (std::size_t k = 0; k < length; ++k) {
                if (control)
                    AppendOctal(out, static_cast<unsigned char>(name[i + k]));
                else
                    out += name[i + k];
            }
            i += length;
        } else {
            // A byte that is no part of a character: a C1 control to a terminal that reads
            // bytes, else left as it is.
            if (c <= 0x9F)
                AppendOctal(out, c);
            else
                out += static_cast<char>(c);
            ++i;
        }
    }
    return out;
}
