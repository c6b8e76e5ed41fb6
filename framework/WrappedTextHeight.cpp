#include "framework/WrappedTextHeight.h"

#include <QChar>
#include <QRect>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The layout adds up widths in 1/64 pixels.
constexpr int UNITS_PER_PIXEL = 64;

QRect Frame(int width) {
    return QRect(0, 0, width, INT_MAX / 2);
}

// Only such a font lays Latin text out as its letters' advances in a row: letter and word
// spacing would add to them, small capitals change the face of the lower-case letters.
bool SetsLetterByLetter(const QFont& font) {
    return (font.styleStrategy() & QFont::PreferNoShaping) != 0 && font.letterSpacing() == 0 &&
           font.wordSpacing() == 0 && font.capitalization() == QFont::MixedCase;
}

} // namespace

CWrappedTextHeight::CWrappedTextHeight(const QFont& font)
    : m_metrics(font), m_metricsF(font), m_face(QRawFont::fromFont(font)),
      m_bLetterByLetter(SetsLetterByLetter(font)),
      m_nLineHeight(
          m_metrics.boundingRect(Frame(INT_MAX / 2), WRAPPED_TEXT_FLAGS, QStringLiteral("x"))
              .height()) {}

const CWrappedTextHeight::Letter& CWrappedTextHeight::LetterOf(char16_t ch) const {
    Letter& letter = m_letters[ch];
    if (letter.state != Letter::State::Unknown)
        return letter;
    letter.state = Letter::State::Other;
    const QChar c(ch);
    // Controls (a tab, a line end) and format characters (a soft hyphen) are laid out by
    // rules of their own, a combining mark joins the letter before it; a letter the first
    // face lacks comes from another face, whose line may be higher.
    const QChar::Script script = c.script();
    if (!c.isPrint() || c.isMark() ||
        (script != QChar::Script_Latin && script != QChar::Script_Common) ||
        !m_face.supportsCharacter(c))
        return letter;
    const QString alone(c);
    if (m_metrics.boundingRect(Frame(INT_MAX / 2), WRAPPED_TEXT_FLAGS, alone).height() !=
        m_nLineHeight)
        return letter;
    const qreal advance = m_metricsF.horizontalAdvance(alone) * UNITS_PER_PIXEL;
    if (advance != std::round(advance))
        return letter; // not as the layout adds it up
    letter.advance = static_cast<std::int32_t>(advance);
    // The layout checks the line's width with the ink of its last letter past its advance.
    const qreal bearing = m_metricsF.rightBearing(c);
    letter.overhang =
        bearing < 0 ? static_cast<std::int32_t>(std::ceil(-bearing * UNITS_PER_PIXEL)) : 0;
    letter.state = Letter::State::Simple;
    return letter;
}

bool CWrappedTextHeight::IsOneLineForSure(const QString& text, int width) const {
    if (!m_bLetterByLetter || text.isEmpty() || width <= 0)
        return false;
    const std::int64_t room = std::int64_t{width} * UNITS_PER_PIXEL;
    std::int64_t used = 0;
    std::int32_t overhang = 0;
    for (const QChar c : text) {
        if (c.unicode() >= LETTERS_END)
            return false;
        const Letter& known = m_letters[c.unicode()];
        const Letter& letter =
            known.state != Letter::State::Unknown ? known : LetterOf(c.unicode());
        if (letter.state != Letter::State::Simple)
            return false;
        used += letter.advance;
        if (used > room)
            return false;
        overhang = std::max(overhang, letter.overhang);
    }
    return used + overhang <= room;
}

int CWrappedTextHeight::Height(const QString& text, int width) const {
    if (IsOneLineForSure(text, width))
        return m_nLineHeight;
    return m_metrics.boundingRect(Frame(width), WRAPPED_TEXT_FLAGS, text).height();
}
