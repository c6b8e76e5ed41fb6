/*
 * Pins how the text of the amount field becomes a number and back. Typed text is parsed from its
 * first four characters and falls back to 100, while an amount that the program itself put in the
 * field is returned whole, up to 65535, as long as the text and the selected entry still match it.
 */
#include "view/AmountText.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseAmountText, ReadsTheFirstFourCharactersAsASigned16BitNumber) {
    struct Case {
        const char* text;
        unsigned amount;
    };
    // Leading blanks count among the four characters: " 25" gives 25, but the four blanks of "
    // 150" leave no digit and give 100. "10000" is cut to 1000, "12a4" stops at 12, and zero or a
    // negative number gives 100.
    const Case cases[] = {
        {"150g", 150}, {"10000", 1000}, {"99999", 9999}, {"0", 100},    {"", 100},
        {"abc", 100},  {"-5", 100},     {" 25", 25},     {"25", 25},    {"+25", 25},
        {"1", 1},      {"9999", 9999},  {"12a4", 12},    {"g150", 100}, {"    150", 100},
        {"-0", 100},   {"\t7", 7},      {"100g", 100},   {"2.5", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseAmountText(QString::fromLatin1(c.text)), c.amount);
    }
}

TEST(ParseAmountText, DigitsAndBlanksOfOtherScriptsAreNone) {
    struct Case {
        const char* name;
        const char16_t* text;
        unsigned amount;
    };
    const Case cases[] = {
        {"full-width digits", u"\uff11\uff15\uff10", 100},
        {"a superscript two", u"\u00b2", 100},
        {"a no-break space first", u"\u00a025", 100},
        {"an ideographic space first", u"\u300025", 100},
        {"digits before a full-width one", u"15\uff10", 15},
        {"a full-width digit after the fourth character", u"1234\uff15", 1234},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseAmountText(QString::fromUtf16(c.text)), c.amount);
    }
}

TEST(ConfirmedAmount, IsTheShownAmountWholeWhileTheFieldHoldsItsTextForTheSelectedEntry) {
    struct Case {
        const char* name;
        const char* text;
        int selected;
        ShownAmount shown;
        unsigned amount;
    };
    // "65535g" with entry 2 selected matches {2, 65535} and stays whole; with entry 1 selected the
    // same text is parsed and cut to 6553. A default ShownAmount matches nothing, so "0g" is
    // parsed and gives 100.
    const Case cases[] = {
        {"untouched five digits", "65535g", 2, {2, 65535}, 65535},
        {"untouched above the typed limit", "12500g", 0, {0, 12500}, 12500},
        {"untouched zero", "0g", 0, {0, 0}, 0},
        {"typed over it", "12345", 2, {2, 65535}, 1234},
        {"typed the digits without g", "65535", 2, {2, 65535}, 6553},
        {"shown for another entry", "65535g", 1, {2, 65535}, 6553},
        {"shown for no entry", "65535g", 0, {-1, 65535}, 6553},
        {"nothing shown yet", "0g", 0, {}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ConfirmedAmount(QString::fromLatin1(c.text), c.selected, c.shown), c.amount);
    }
}

TEST(AmountText, IsTheDigitsFollowedByG) {
    EXPECT_EQ(AmountText(150), QStringLiteral("150g"));
    EXPECT_EQ(AmountText(85), QStringLiteral("85g"));
    EXPECT_EQ(AmountText(65535), QStringLiteral("65535g"));
}

} // namespace
