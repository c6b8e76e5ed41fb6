/*
 * Checks the figures behind the About box from the inside out: the arithmetic and the parsing on
 * fixed input, then the finished texts, then the queries on the machine that runs the tests. A
 * query's real answer can't be known in advance, so those tests ask only whether there is one, or
 * compare it with what the kernel reports. A missing figure travels as nullopt and ends as the
 * text "Unavailable".
 */
#include "app/SystemInfo.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <string>

namespace {

constexpr uint64_t GiB = uint64_t(1) << 30;

// A kilobyte is 1024 bytes and the rest is dropped, never rounded up: 1048575 bytes are one short
// of 1024 KB and give 1023. The largest 64-bit value gives 2^54 - 1, so no step may narrow the
// number.
TEST(FormatKbFree, ShiftsBytesToKilobytesAndCutsTheRemainder) {
    struct Case {
        uint64_t bytes;
        const char* text;
    };
    const Case cases[] = {
        {0, "0 KB Free"},
        {1023, "0 KB Free"},
        {1024, "1 KB Free"},
        {1048575, "1023 KB Free"},
        {1048576, "1024 KB Free"},
        {5 * GiB, "5242880 KB Free"},
        {std::numeric_limits<uint64_t>::max(), "18014398509481983 KB Free"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(FormatKbFree("%lu KB Free", c.bytes), c.text);
    }
    // A format without a field comes back unchanged, and the number is left out.
    EXPECT_EQ(FormatKbFree("no field", 4096), "no field");
}

TEST(AboutTexts, ComeFromTheStringTable) {
    EXPECT_EQ(MemoryText(1048575), "1023 KB Free");
    EXPECT_EQ(MemoryText(std::nullopt), "Unavailable");
    EXPECT_EQ(CoprocessorText(true), "Present");
    EXPECT_EQ(CoprocessorText(false), "Not present");
    EXPECT_EQ(DiskText(std::nullopt), "Unavailable");
    // A disk with more than 4 GiB free: a 32-bit product would have wrapped.
    EXPECT_EQ(DiskText(MultiplySaturated(2'000'000, 4096)), "8000000 KB Free");
}

// 2^40 blocks of 2^30 bytes would be 2^70, which doesn't fit, so the result stays at the largest
// 64-bit value instead of wrapping to a small one. 1'048'576 * 4096 is 2^32, the first product
// that 32 bits can't hold.
TEST(MultiplySaturated, KeepsAll64BitsAndSaturatesBeyond) {
    struct Case {
        uint64_t blocks;
        uint64_t size;
        uint64_t product;
    };
    const Case cases[] = {
        {0, 4096, 0},
        {1'048'576, 4096, 4 * GiB},
        {2'000'000, 4096, 8'192'000'000},
        {uint64_t(1) << 40, uint64_t(1) << 30, std::numeric_limits<uint64_t>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocks);
        EXPECT_EQ(MultiplySaturated(c.blocks, c.size), c.product);
    }
}

// The key must start its line and the number must be followed by kB; otherwise there is no value
// at all, rather than zero. The result is in bytes, so "1 kB" gives 1024.
TEST(ParseMemAvailable, ReadsTheKilobytesOfItsLine) {
    struct Case {
        const char* name;
        const char* text;
        std::optional<uint64_t> bytes;
    };
    const Case cases[] = {
        {"usual file",
         "MemTotal:       16314292 kB\nMemFree:         1234567 kB\n"
         "MemAvailable:   10485760 kB\nBuffers:          345678 kB\n",
         uint64_t(10485760) * 1024},
        {"first line, no line feed", "MemAvailable: 1 kB", 1024},
        {"tab before the number", "MemAvailable:\t1023 kB\n", 1023 * 1024},
        {"no such line", "MemTotal: 100 kB\nMemFree: 50 kB\n", std::nullopt},
        {"empty", "", std::nullopt},
        {"not a number", "MemAvailable:   lots kB\n", std::nullopt},
        {"no unit", "MemAvailable:   100\n", std::nullopt},
        {"other unit", "MemAvailable:   100 MB\n", std::nullopt},
        {"only as part of another key", "XMemAvailable: 100 kB\n", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseMemAvailable(c.text), c.bytes);
    }
}

TEST(SystemQueries, AnswerOnThisMachine) {
    EXPECT_TRUE(AvailableMemoryBytes().has_value());
    EXPECT_TRUE(FreeDiskBytes(".").has_value());
    EXPECT_EQ(FreeDiskBytes("/no/such/folder/anywhere"), std::nullopt);
}

// The words of the first line of text that starts with `key` and a colon, after the colon;
// nullopt when no line does.
std::optional<std::set<std::string>> WordsOfLine(const std::string& text, const std::string& key) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // The key counts only if nothing but blanks stands between it and the colon. With the key
        // "flags", the line "flags\t\t: fpu vme" matches and gives {fpu, vme}, while "flags2 :
        // fpu" doesn't.
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos || !line.starts_with(key) ||
            line.find_first_not_of(" \t", key.size()) != colon)
            continue;
        std::istringstream words(line.substr(colon + 1));
        return std::set<std::string>{std::istream_iterator<std::string>(words), {}};
    }
    return std::nullopt;
}

// The processor's own report, as the kernel read it: the x86 "flags" name its on-chip
// floating-point unit "fpu", ARM's "Features" theirs "fp" or "vfp". The About box says what
// the processor says.
TEST(SystemQueries, TheMathCoprocessorIsTheOneTheKernelSeesInTheProcessor) {
    // Whole words are looked up in the set, so a flag that merely begins with "fpu" isn't taken
    // for it. The expected answer may be false: the test asks for agreement with the kernel, not
    // for a coprocessor.
    const std::string cpuinfo = testfiles::ReadFile("/proc/cpuinfo");
    if (const auto flags = WordsOfLine(cpuinfo, "flags"))
        EXPECT_EQ(HasMathCoprocessor(), flags->contains("fpu"));
    else if (const auto features = WordsOfLine(cpuinfo, "Features"))
        EXPECT_EQ(HasMathCoprocessor(), features->contains("fp") || features->contains("vfp"));
    else
        GTEST_SKIP() << "the kernel names no features of this processor";
}

} // namespace
