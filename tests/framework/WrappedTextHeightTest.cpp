#include "framework/WrappedTextHeight.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QRect>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <vector>

namespace {

// The font the day window's lists measure in: whole-pixel letters, Latin text set letter by
// letter.
QFont LetterByLetter(QFont font) {
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QFont LetterByLetterFont() {
    return LetterByLetter(QApplication::font());
}

// That font, and others of other faces and sizes, set letter by letter too.
std::vector<QFont> LetterByLetterFonts() {
    QFont large = QApplication::font();
    large.setPointSizeF(large.pointSizeF() * 2.5);
    QFont bold = QApplication::font();
    bold.setBold(true);
    QFont italic(QStringLiteral("DejaVu Serif"), 11);
    italic.setItalic(true);
    QFont pixels(QStringLiteral("Liberation Sans"));
    pixels.setPixelSize(13);
    return {LetterByLetterFont(),
            LetterByLetter(large),
            LetterByLetter(bold),
            LetterByLetter(italic),
            LetterByLetter(pixels),
            LetterByLetter(QFont(QStringLiteral("DejaVu Sans Mono"), 10)),
            LetterByLetter(QFont(QStringLiteral("Liberation Serif"), 12))};
}

int LaidOutHeight(const QFont& font, const QString& text, int width) {
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, width, INT_MAX / 2), WRAPPED_TEXT_FLAGS, text)
        .height();
}

// Names as the lists show them (some ending in a letter whose ink reaches past its advance),
// and texts of every kind the one-line test must leave to
// the layout: other scripts, right-to-left text, combining marks, tabs and line ends, soft
// hyphens, letters of a fallback face, long words, runs of blanks.
const QStringList& Texts() {
    static const QStringList texts = {
        QStringLiteral("- Croaker, Atlantic "),
        QStringLiteral("- Chuck, blade roast, all grades, lean and fat, raw  [100g]"),
        QStringLiteral("- Personal food number 12345"),
        QStringLiteral("- Food 6, cooked, braised, cheese, cheddar, raw, canned in oil"),
        QStringLiteral("- fjord fish, jellied fruit; f/j (if)"),
        QStringLiteral("- Roast beef"),
        QStringLiteral("- CHICKEN, TURKEY"),
        QStringLiteral("- Pasta al forno, AVOCADO Y"),
        QStringLiteral("- ff fi fl ffi ffl AV To LT Wa Yo"),
        QStringLiteral("- 0123456789 %&*+-=<>?@#$"),
        QStringLiteral("- Crème brûlée, Käse, Smørbrød, Straße, Jalapeño"),
        QStringLiteral("- Łosoś wędzony, Žemaičių blynai, œuf, ĳssel"),
        QStringLiteral("- ǅemal ǈ ƒ ɐ ȷ Ǿ"),
        QStringLiteral("- Cafe\u0301 au lait, n\u0303"),
        QStringLiteral("- tab\tseparated\tname"),
        QStringLiteral("- line\nend"),
        QStringLiteral("- soft\u00ADhyphen\u00ADated"),
        QStringLiteral("- no\u00A0break\u00A0space"),
        QStringLiteral("- Σουβλάκι χοιρινό"),
        QStringLiteral("- Пельмени сибирские"),
        QStringLiteral("- 豆腐, 味噌汁"),
        QStringLiteral("- حمص بالطحينة"),
        QStringLiteral("- חומוס"),
        QStringLiteral("- Emoji \U0001F34E apple"),
        QStringLiteral("- Supercalifragilisticexpialidociouslylongfoodnamewithoutanyblanks"),
        QStringLiteral("-    many    blanks    "),
        QStringLiteral("-"),
        QStringLiteral(" "),
        QString(),
    };
    return texts;
}

// Every text at every width from far too narrow to ample: the height is what the layout
// gives, whether or not the one-line test answered it.
void ExpectLaidOutHeights(const QFont& font, int* answeredAtOnce) {
    const CWrappedTextHeight height(font);
    const QFontMetrics metrics(font);
    for (const QString& text : Texts()) {
        SCOPED_TRACE(text.toStdString());
        const int natural = metrics.horizontalAdvance(text);
        for (int width = 1; width <= natural + 24; ++width) {
            ASSERT_EQ(height.Height(text, width), LaidOutHeight(font, text, width))
                << "width " << width;
            *answeredAtOnce += height.IsOneLineForSure(text, width) ? 1 : 0;
        }
    }
}

TEST(WrappedTextHeight, EveryTextIsAsHighAsTheLayoutMakesIt) {
    for (const QFont& font : LetterByLetterFonts()) {
        SCOPED_TRACE(font.toString().toStdString());
        int answeredAtOnce = 0;
        ExpectLaidOutHeights(font, &answeredAtOnce);
        EXPECT_GT(answeredAtOnce, 250);
    }
}

// Names of random words, each at widths around the width it needs on one line, where a
// line break comes and goes.
void ExpectNamesAtTheEdgeLaidOut(const QFont& font, const QStringList& words) {
    const CWrappedTextHeight height(font);
    const QFontMetrics metrics(font);
    std::mt19937 random(18);
    int answeredAtOnce = 0;
    for (int n = 0; n < 1000; ++n) {
        QString text = QStringLiteral("- ");
        const int count = 1 + static_cast<int>(random() % 12);
        for (int w = 0; w < count; ++w)
            text += words[static_cast<int>(random() % words.size())] + QLatin1Char(' ');
        if (random() % 2 == 0)
            text.chop(1);
        SCOPED_TRACE(text.toStdString());
        const int natural = metrics.horizontalAdvance(text);
        for (int width = std::max(1, natural - 3); width <= natural + 3; ++width) {
            ASSERT_EQ(height.Height(text, width), LaidOutHeight(font, text, width))
                << "width " << width;
            answeredAtOnce += height.IsOneLineForSure(text, width) ? 1 : 0;
        }
    }
    EXPECT_GT(answeredAtOnce, 1000);
}

// Names made of the words of food descriptions, in faces and sizes of every kind.
TEST(WrappedTextHeight, NamesAtTheEdgeOfOneLine) {
    const QStringList words = {
        QStringLiteral("beef"),       QStringLiteral("chuck,"),    QStringLiteral("blade"),
        QStringLiteral("roast,"),     QStringLiteral("separable"), QStringLiteral("lean"),
        QStringLiteral("and"),        QStringLiteral("fat,"),      QStringLiteral("trimmed"),
        QStringLiteral("to"),         QStringLiteral("1/8\""),     QStringLiteral("cooked,"),
        QStringLiteral("braised"),    QStringLiteral("Fromage"),   QStringLiteral("affiné"),
        QStringLiteral("jellyfish,"), QStringLiteral("(dried)"),   QStringLiteral("Wasabi"),
        QStringLiteral("Æbleskiver"), QStringLiteral("ŁÓDŹ"),      QStringLiteral("fl."),
        QStringLiteral("yoghurt"),    QStringLiteral("TVP"),       QStringLiteral("[100g]"),
        QStringLiteral("Quiche"),     QStringLiteral("Lorraine"),  QStringLiteral("f"),
    };
    for (const QFont& font : LetterByLetterFonts()) {
        SCOPED_TRACE(font.toString().toStdString());
        ExpectNamesAtTheEdgeLaidOut(font, words);
    }
}

// A font that shapes its text (kerning, ligatures), spaces its letters or sets small capitals
// never takes the one-line test: its lines are not as wide as its letters added up.
TEST(WrappedTextHeight, AShapingFontIsAlwaysLaidOut) {
    QFont shaping = QApplication::font();
    shaping.setStyleStrategy(QFont::PreferDefault);
    QFont spaced = LetterByLetterFont();
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    QFont smallCaps = LetterByLetterFont();
    smallCaps.setCapitalization(QFont::SmallCaps);
    for (const QFont& font : {shaping, spaced, smallCaps}) {
        SCOPED_TRACE(font.toString().toStdString());
        int answeredAtOnce = 0;
        ExpectLaidOutHeights(font, &answeredAtOnce);
        EXPECT_EQ(answeredAtOnce, 0);
    }
}

} // namespace
