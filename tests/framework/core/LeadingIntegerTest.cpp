#include "framework/core/LeadingInteger.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What each reader takes from the scan: the amount field and the profile its value wrapped
// to 16 bits (LeadingInt16), the personal food file the sign and the digits, which it
// saturates itself. The cases are the ones each of them relies on.
TEST(LeadingInteger, FindsBlanksTabsOneSignAndTheDigitsThatFollow) {
    struct Case {
        const char* name;
        std::string text;
        bool negative;
        std::string digits;
        std::int16_t value;
    };
    const Case cases[] = {
        // The amount field: "150g" as the program writes it, typed texts.
        {"digits and a unit", "150g", false, "150", 150},
        {"a blank first", " 25", false, "25", 25},
        {"a tab first", "\t7", false, "7", 7},
        {"a plus sign", "+25", false, "25", 25},
        {"a minus sign", "-5", true, "5", -5},
        {"minus zero", "-0", true, "0", 0},
        {"a letter first", "g150", false, "", 0},
        {"digits up to a letter", "12a4", false, "12", 12},
        {"digits up to a point", "2.5", false, "2", 2},
        {"only blanks", "    ", false, "", 0},
        {"nothing", "", false, "", 0},
        // The profile: 16-bit values read back signed.
        {"65535 is -1", "65535", false, "65535", -1},
        {"32767 stays", "32767", false, "32767", 32767},
        {"32768 wraps", "32768", false, "32768", -32768},
        {"65536 is 0", "65536", false, "65536", 0},
        {"70000 keeps 16 bits", "70000", false, "70000", 4464},
        {"-65535 is 1", "-65535", true, "65535", 1},
        {"-32769 wraps", "-32769", true, "32769", 32767},
        {"twelve digits keep their low 16 bits", "123456789012", false, "123456789012", 6676},
        {"hexadecimal is its leading 0", "0x1F", false, "0", 0},
        {"blanks after the number", "42  ", false, "42", 42},
        // The personal food file's fields: blanks, tabs and a sign before junk.
        {"blanks, a tab, a sign and a unit", " \t+80g", false, "80", 80},
        {"a blank before the sign", " -5", true, "5", -5},
        {"a blank after the sign", "- 5", true, "", 0},
        {"a sign alone", "+", false, "", 0},
        {"two signs", "--5", true, "", 0},
        {"a plus then a minus", "+-5", false, "", 0},
        {"a line feed is no blank", "\n5", false, "", 0},
        {"a carriage return is no blank", "\r5", false, "", 0},
        {"a vertical tab is no blank", "\v5", false, "", 0},
        {"a byte that is not ASCII",
         "\xb2"
         "5",
         false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LeadingInteger number = ScanLeadingInteger(c.text);
        EXPECT_EQ(number.negative, c.negative);
        EXPECT_EQ(number.digits, c.digits);
        EXPECT_EQ(LeadingInt16(c.text), c.value);
    }
}

TEST(LeadingInteger, TheDigitsAreAViewIntoTheText) {
    const std::string text = "  -0123 g";
    const LeadingInteger number = ScanLeadingInteger(text);
    EXPECT_EQ(number.digits.data(), text.data() + 3);
    EXPECT_EQ(number.digits.size(), 4u);
}

} // namespace
