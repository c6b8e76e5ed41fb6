#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QRawFont>
#include <QString>

#include <array>
#include <cstdint>

// How a wrapped text is laid out: word-wrapped from the top left, with no mnemonic prefix
// processing.
inline constexpr int WRAPPED_TEXT_FLAGS = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The height of a text word-wrapped in a width: always what QFontMetrics::boundingRect
// gives for the text in a rectangle of that width with WRAPPED_TEXT_FLAGS. A text that
// certainly fits on one line gets the height of one line without being laid out: with a
// font that sets Latin text letter by letter (QFont::PreferNoShaping: no kerning, no
// ligatures), such a line is as wide as its letters' advances added up, and a line breaks
// only where the width so far, with the overhang of its last letter, passes the line's
// width. So a text of letters the font's first face draws whose advances and largest
// overhang add up to at most the width is one line, of the height that face gives any
// line. Any other text (another script, a combining mark, a tab, a letter another face
// draws, a text too wide for that test, any text of a font that shapes) is laid out as
// boundingRect does it.
class CWrappedTextHeight {
public:
    explicit CWrappedTextHeight(const QFont& font);

    int Height(const QString& text, int width) const;
    // Whether Height(text, width) is given without laying the text out.
    bool IsOneLineForSure(const QString& text, int width) const;

private:
    // What is known of a letter, learned at its first use: its advance and the amount its
    // ink reaches past the advance, both in 1/64 pixels as the layout adds them up.
    struct Letter {
        enum class State : std::uint8_t { Unknown, Simple, Other };
        State state = State::Unknown;
        std::int32_t advance = 0;
        std::int32_t overhang = 0;
    };
    // The letters looked at: Latin and the common signs before the scripts that need
    // shaping or reordering.
    static constexpr char16_t LETTERS_END = 0x250;

    const Letter& LetterOf(char16_t ch) const;

    QFontMetrics m_metrics;
    QFontMetricsF m_metricsF;
    // The font's first face: a letter it has no glyph for is drawn by another.
    QRawFont m_face;
    bool m_bLetterByLetter;
    int m_nLineHeight;
    mutable std::array<Letter, LETTERS_END> m_letters{};
};
