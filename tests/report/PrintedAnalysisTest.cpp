// The printed analysis drawn on a canvas that records every call, with fonts of fixed,
// simple metrics: where each text, rule and bar lands, in which style, page after page.

#include "report/PrintedAnalysis.h"
#include "model/FoodDatabase.h"
#include "model/RunningTotals.h"
#include "report/PdfAnalysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

enum class Kind { Text, Right, Wrapped, Line, Bar };

struct Call {
    Kind kind;
    PrintStyle style = PrintStyle::Base;
    int x = 0;  // left; for Right the band's left
    int x2 = 0; // for Right, Wrapped, Line and Bar the right end
    int y = 0;  // top
    int y2 = 0; // for Wrapped and Bar the bottom
    std::string text;

    friend bool operator==(const Call&, const Call&) = default;
};

std::ostream& operator<<(std::ostream& out, const Call& c) {
    return out << "{kind " << static_cast<int>(c.kind) << " style " << static_cast<int>(c.style)
               << " x " << c.x << " x2 " << c.x2 << " y " << c.y << " y2 " << c.y2 << " \""
               << c.text << "\"}";
}

// Every character is charWidth wide (bold ones wider), every line lineHeight high; wrapping
// breaks at blanks, and a word wider than a line at the line's end, as the printer's does.
class RecordingCanvas : public CPrintCanvas {
public:
    explicit RecordingCanvas(int baseLineHeight) : m_lineHeight(baseLineHeight) {}

    void DrawText(PrintStyle style, int x, int y, std::string_view text) override {
        calls.push_back({Kind::Text, style, x, 0, y, 0, std::string(text)});
    }
    void DrawTextRight(PrintStyle style, int left, int right, int y,
                       std::string_view text) override {
        calls.push_back({Kind::Right, style, left, right, y, 0, std::string(text)});
    }
    // Records each drawing of its lines as one call: from the left edge to the width, from
    // the first line's top to the last one's bottom, the lines' texts joined by blanks.
    class Wrapped : public CWrappedText {
    public:
        Wrapped(RecordingCanvas& canvas, PrintStyle style, int width,
                std::vector<std::string> lines)
            : m_canvas(canvas), m_style(style), m_width(width), m_lines(std::move(lines)) {}
        std::size_t LineCount() const override { return m_lines.size(); }
        int Height(std::size_t first, std::size_t end) const override {
            return static_cast<int>(end - first) * m_canvas.m_lineHeight;
        }
        void Draw(int x, int y, std::size_t first, std::size_t end) override {
            std::string text;
            for (std::size_t i = first; i < end; ++i)
                text += (i == first ? "" : " ") + m_lines[i];
            m_canvas.calls.push_back(
                {Kind::Wrapped, m_style, x, x + m_width, y, y + Height(first, end), text});
        }

    private:
        RecordingCanvas& m_canvas;
        PrintStyle m_style;
        int m_width;
        std::vector<std::string> m_lines;
    };
    std::unique_ptr<CWrappedText> WrapText(PrintStyle style, int width,
                                           std::string_view text) override {
        return std::make_unique<Wrapped>(*this, style, width, WrapLines(style, width, text));
    }
    void DrawLine(int x1, int x2, int y) override {
        calls.push_back({Kind::Line, PrintStyle::Base, x1, x2, y, 0, {}});
    }
    void FillBar(const PrintRect& rect) override {
        calls.push_back(
            {Kind::Bar, PrintStyle::Base, rect.left, rect.right, rect.top, rect.bottom, {}});
    }
    int TextWidth(PrintStyle style, std::string_view text) override {
        return static_cast<int>(text.size()) * CharWidth(style);
    }

    static int CharWidth(PrintStyle style) { return style == PrintStyle::Base ? 10 : 12; }

    std::vector<Call> calls;

private:
    static std::vector<std::string> WrapLines(PrintStyle style, int width, std::string_view text) {
        const std::size_t perLine =
            std::max<std::size_t>(1, static_cast<std::size_t>(width / CharWidth(style)));
        std::istringstream words{std::string(text)};
        std::vector<std::string> lines{""};
        for (std::string word; words >> word;) {
            if (!lines.back().empty() && lines.back().size() + 1 + word.size() <= perLine) {
                lines.back() += " " + word;
                continue;
            }
            if (!lines.back().empty())
                lines.emplace_back();
            for (; word.size() > perLine; word.erase(0, perLine)) {
                lines.back() = word.substr(0, perLine);
                lines.emplace_back();
            }
            lines.back() = word;
        }
        return lines;
    }

    int m_lineHeight;
};

// lineH 60, charW 20, gap 10. A page of 600 dots per inch: margin 300, right edge 3700,
// mid 1850, columns of 370, rules from 280 to 3720, bottom vertRes - 300.
constexpr int kLineH = 60;
const PrintMetrics kMetrics = MakePrintMetrics(kLineH, 20);
constexpr int kBodyTop = 430; // below the header's thin line at 370
constexpr int kThinLine = 370;

PageGeometry Page(int bottom, int horzRes = 4000) {
    return MakePageGeometry(horzRes, bottom + 300, 600, 600, kMetrics);
}

using Pages = std::vector<std::vector<Call>>;

// The body's calls of each page of a job, the header's left out.
Pages PrintJob(const PrintedDay& day, const PageGeometry& page, int baseLineHeight = kLineH) {
    Pages pages;
    PrintPosition position;
    while (!position.dayPrinted && pages.size() < 50) {
        RecordingCanvas canvas(baseLineHeight);
        const int y = PrintPageHeader(canvas, page, kMetrics, day.title);
        canvas.calls.clear();
        PrintPageBody(canvas, page, kMetrics, day, y, position);
        pages.push_back(canvas.calls);
    }
    return pages;
}

AnalysisEntry Entry(std::string text, std::int32_t weight) {
    AnalysisEntry entry;
    entry.foodText = std::move(text);
    entry.nutrients.m_lValue = {weight, 1, 2, 3, 4};
    return entry;
}

// A day whose meal m (of those named) holds count entries "food m.i".
PrintedDay Day(const std::vector<std::pair<int, int>>& mealCounts) {
    PrintedDay day;
    day.title = "day.lpk";
    for (int m = 0; m < NUM_MEALS; ++m) {
        day.analysis.meals[m].nMeal = m;
        day.analysis.meals[m].name = "MEAL" + std::to_string(m);
    }
    for (const auto& [m, count] : mealCounts) {
        for (int i = 0; i < count; ++i)
            day.analysis.meals[m].entries.push_back(
                Entry("food " + std::to_string(m) + "." + std::to_string(i), 100 + i));
        day.analysis.meals[m].total.m_lValue = {m, 10, 20, 30, 40};
    }
    day.analysis.dayTotal.m_lValue = {7, 70, 700, 7000, 70000};
    return day;
}

const Call* Find(const std::vector<Call>& calls, Kind kind, const std::string& text) {
    const auto it = std::find_if(calls.begin(), calls.end(),
                                 [&](const Call& c) { return c.kind == kind && c.text == text; });
    return it == calls.end() ? nullptr : &*it;
}

std::vector<std::string> Texts(const std::vector<Call>& calls, Kind kind, PrintStyle style) {
    std::vector<std::string> texts;
    for (const Call& c : calls)
        if (c.kind == kind && c.style == style)
            texts.push_back(c.text);
    return texts;
}

TEST(PrintedAnalysisTest, GeometryOfThePage) {
    const PageGeometry page = Page(5700);
    EXPECT_EQ(page.left, 300);
    EXPECT_EQ(page.right, 3700);
    EXPECT_EQ(page.bottom, 5700);
    EXPECT_EQ(page.mid, 1850);
    EXPECT_EQ(page.colWidth, 370);
    EXPECT_EQ(page.ColumnEdge(0), 2220);
    EXPECT_EQ(page.ColumnEdge(4), 3700);
    EXPECT_EQ(page.ruleStart, 280);
    EXPECT_EQ(page.ruleEnd, 3720);
    EXPECT_EQ(kMetrics.gap, 10);
}

TEST(PrintedAnalysisTest, HeaderLandsWhereThePageHeaderGoes) {
    RecordingCanvas canvas(kLineH);
    EXPECT_EQ(PrintPageHeader(canvas, Page(5700), kMetrics, "day.lpk"), kBodyTop);
    const auto B = PrintStyle::Bold;
    const auto N = PrintStyle::Base;
    const std::vector<Call> expected = {
        {Kind::Text, PrintStyle::Title, 300, 0, 120, 0, "NUTRITIONAL  ANALYSIS"},
        {Kind::Right, N, 300, 3700, 120, 0, "File name: day.lpk"},
        {Kind::Bar, N, 280, 3720, 210, 225, ""},
        {Kind::Right, B, 300, 2220, 230, 0, "Weight"},
        {Kind::Right, B, 300, 2590, 230, 0, "Total fat"},
        {Kind::Right, B, 300, 2960, 230, 0, "Saturated fat"},
        {Kind::Right, B, 300, 3330, 230, 0, "Omega-3"},
        {Kind::Right, B, 300, 3700, 230, 0, "Cholesterol"},
        {Kind::Text, N, 360, 0, 290, 0, "Food Name"},
        {Kind::Right, N, 300, 2220, 290, 0, "(gram)"},
        {Kind::Right, N, 300, 2590, 290, 0, "(decigram (.1g))"},
        {Kind::Right, N, 300, 2960, 290, 0, "(decigram (.1g))"},
        {Kind::Right, N, 300, 3330, 290, 0, "(decigram (.1g))"},
        {Kind::Right, N, 300, 3700, 290, 0, "(milligram)"},
        {Kind::Line, N, 280, 3720, kThinLine, 0, ""},
    };
    EXPECT_EQ(canvas.calls, expected);
}

// Columns of 120: "Saturated fat" (156 in bold) and "Cholesterol" (132) give way to their
// short forms, and "(decigram (.1g))" (160) to "(dg)"; what fits stays long.
TEST(PrintedAnalysisTest, NarrowColumnsTakeTheShortHeadings) {
    RecordingCanvas canvas(kLineH);
    PrintPageHeader(canvas, Page(5700, 1500), kMetrics, "day.lpk");
    EXPECT_EQ(Texts(canvas.calls, Kind::Right, PrintStyle::Bold),
              (std::vector<std::string>{"Weight", "Total fat", "SFat", "Omega-3", "Chol"}));
    std::vector<std::string> units = Texts(canvas.calls, Kind::Right, PrintStyle::Base);
    units.erase(units.begin()); // the file name
    EXPECT_EQ(units, (std::vector<std::string>{"(gram)", "(dg)", "(dg)", "(dg)", "(milligram)"}));
}

TEST(PrintedAnalysisTest, EmptyDayPrintsTheDayBlockTwoLinesBelowTheRule) {
    const Pages pages = PrintJob(Day({}), Page(5700));
    ASSERT_EQ(pages.size(), 1u);
    const int y = kThinLine + 2 * kLineH;
    const auto H = PrintStyle::Heavy;
    const std::vector<Call> expected = {
        {Kind::Text, H, 300, 0, y, 0, "TOTAL FOR DAY"},
        {Kind::Right, H, 300, 2220, y, 0, "7"},
        {Kind::Right, H, 300, 2590, y, 0, "70"},
        {Kind::Right, H, 300, 2960, y, 0, "700"},
        {Kind::Right, H, 300, 3330, y, 0, "7000"},
        {Kind::Right, H, 300, 3700, y, 0, "70000"},
        {Kind::Bar, PrintStyle::Base, 280, 3720, y + 150, y + 157, ""},
        {Kind::Text, PrintStyle::Semibold, 300, 0, y + 240, 0,
         "IMPORTANT:  Before adopting any diet, please obtain your doctor's approval."},
    };
    EXPECT_EQ(pages[0], expected);
}

TEST(PrintedAnalysisTest, MealLinesFollowTheMealsSpacing) {
    const Pages pages = PrintJob(Day({{0, 2}}), Page(5700));
    ASSERT_EQ(pages.size(), 1u);
    const auto N = PrintStyle::Base;
    const auto B = PrintStyle::Bold;
    // The name two thirds of a line down; entries h + gap apart; the total half a line below
    // the last, its rule two and a quarter lines below that.
    const std::vector<Call> expected = {
        {Kind::Text, PrintStyle::Semibold, 300, 0, 470, 0, "MEAL0"},
        {Kind::Wrapped, N, 360, 1850, 550, 610, "food 0.0"},
        {Kind::Right, N, 300, 2220, 550, 0, "100"},
        {Kind::Right, N, 300, 2590, 550, 0, "1"},
        {Kind::Right, N, 300, 2960, 550, 0, "2"},
        {Kind::Right, N, 300, 3330, 550, 0, "3"},
        {Kind::Right, N, 300, 3700, 550, 0, "4"},
        {Kind::Text, N, 340, 0, 550, 0, "-"},
        {Kind::Wrapped, N, 360, 1850, 620, 680, "food 0.1"},
        {Kind::Right, N, 300, 2220, 620, 0, "101"},
        {Kind::Right, N, 300, 2590, 620, 0, "1"},
        {Kind::Right, N, 300, 2960, 620, 0, "2"},
        {Kind::Right, N, 300, 3330, 620, 0, "3"},
        {Kind::Right, N, 300, 3700, 620, 0, "4"},
        {Kind::Text, N, 340, 0, 620, 0, "-"},
        {Kind::Text, B, 300, 0, 720, 0, "Total"},
        {Kind::Right, B, 300, 2220, 720, 0, "0"},
        {Kind::Right, B, 300, 2590, 720, 0, "10"},
        {Kind::Right, B, 300, 2960, 720, 0, "20"},
        {Kind::Right, B, 300, 3330, 720, 0, "30"},
        {Kind::Right, B, 300, 3700, 720, 0, "40"},
        {Kind::Line, N, 280, 3720, 855, 0, ""},
    };
    ASSERT_GE(pages[0].size(), expected.size());
    EXPECT_EQ(std::vector<Call>(pages[0].begin(), pages[0].begin() + expected.size()), expected);
    // Half a line after the rule, then the day block a line further down.
    EXPECT_EQ(Find(pages[0], Kind::Text, "TOTAL FOR DAY")->y, 945);
}

TEST(PrintedAnalysisTest, EmptyMealsLeaveNoTrace) {
    const Pages pages = PrintJob(Day({{1, 1}, {4, 1}}), Page(5700));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(Texts(pages[0], Kind::Text, PrintStyle::Semibold).front(), "MEAL1");
    EXPECT_EQ(Texts(pages[0], Kind::Text, PrintStyle::Bold),
              (std::vector<std::string>{"Total", "Total"}));
    // MEAL1's rule at 785, half a line of space, then MEAL4's name as the first one's was.
    EXPECT_EQ(Find(pages[0], Kind::Text, "MEAL4")->y, 785 + 30 + 40);
    int lines = 0;
    for (const Call& c : pages[0])
        lines += c.kind == Kind::Line ? 1 : 0;
    EXPECT_EQ(lines, 2);
}

// Days on pages whose bottom falls at each place the body can break. Every page of a job
// has the same bottom, so a job may run to a third page.
TEST(PrintedAnalysisTest, PageBreaksCarryTheJobToTheNextPage) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> meals; // meal, entries
        int bottom;
        Kind firstKind; // what the second page's body starts with
        std::string firstText;
        int firstY;
        const char* mealName; // printed once, on page namePage
        std::size_t namePage;
    };
    const Case cases[] = {
        {"before a meal's first entry",
         {{0, 1}, {1, 1}},
         960,
         Kind::Wrapped,
         "food 1.0",
         kBodyTop,
         "MEAL1",
         0},
        {"before a later entry", {{0, 4}}, 800, Kind::Wrapped, "food 0.3", kBodyTop, "MEAL0", 0},
        {"before the Total line", {{0, 2}}, 800, Kind::Text, "Total", kBodyTop + 30, "MEAL0", 0},
        {"in the space after the rule",
         {{0, 2}},
         880,
         Kind::Text,
         "TOTAL FOR DAY",
         kBodyTop + 30 + 60,
         "MEAL0",
         0},
        {"before the day block",
         {{0, 2}},
         1000,
         Kind::Text,
         "TOTAL FOR DAY",
         kBodyTop + 60,
         "MEAL0",
         0},
        {"before a meal name",
         {{0, 1}, {1, 1}},
         900,
         Kind::Text,
         "MEAL1",
         kBodyTop + 40,
         "MEAL1",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PrintedDay day = Day(c.meals);
        const Pages pages = PrintJob(day, Page(c.bottom));
        ASSERT_GE(pages.size(), 2u);
        ASSERT_LT(pages.size(), 4u);
        ASSERT_FALSE(pages[1].empty());
        EXPECT_EQ(pages[1].front().kind, c.firstKind);
        EXPECT_EQ(pages[1].front().text, c.firstText);
        EXPECT_EQ(pages[1].front().y, c.firstY);
        // The meal's name once, never again after a break; every entry once; the caution
        // ends the last page.
        for (std::size_t p = 0; p < pages.size(); ++p) {
            EXPECT_EQ(Find(pages[p], Kind::Text, c.mealName) != nullptr, p == c.namePage) << p;
            EXPECT_EQ(pages[p].back().text.starts_with("IMPORTANT:"), p + 1 == pages.size()) << p;
        }
        for (const AnalysisMeal& meal : day.analysis.meals) {
            for (const AnalysisEntry& entry : meal.entries) {
                int count = 0;
                for (const auto& page : pages)
                    count += Find(page, Kind::Wrapped, entry.foodText) != nullptr ? 1 : 0;
                EXPECT_EQ(count, 1) << entry.foodText;
            }
        }
    }
}

TEST(PrintedAnalysisTest, LongNameWrapsWithItsNumbersOnItsFirstLine) {
    PrintedDay day = Day({{0, 2}});
    // The food text's rectangle is 149 characters wide: 40 words of 9 make three lines.
    std::string longName;
    for (int i = 0; i < 40; ++i)
        longName += (i ? " " : "") + std::string("longwords");
    day.analysis.meals[0].entries[0].foodText = longName;
    const Pages pages = PrintJob(day, Page(5700));
    const Call* text = Find(pages[0], Kind::Wrapped, longName);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->x, 360);
    EXPECT_EQ(text->x2, 1850); // within the left half
    EXPECT_EQ(Find(pages[0], Kind::Right, "100")->y, text->y);
    EXPECT_EQ(Find(pages[0], Kind::Wrapped, "food 0.1")->y, text->y + 3 * kLineH + 10);
}

// A chosen font twice the default's height: entries stand its height plus the default's
// gap apart, every other spacing stays the default font's.
TEST(PrintedAnalysisTest, LargerChosenFontMovesOnlyTheFoodLines) {
    const Pages pages = PrintJob(Day({{0, 2}}), Page(5700), 2 * kLineH);
    EXPECT_EQ(Find(pages[0], Kind::Text, "MEAL0")->y, 470);
    EXPECT_EQ(Find(pages[0], Kind::Wrapped, "food 0.0")->y, 550);
    EXPECT_EQ(Find(pages[0], Kind::Wrapped, "food 0.1")->y, 550 + 120 + 10);
    EXPECT_EQ(Find(pages[0], Kind::Text, "Total")->y, 550 + 2 * 130 + 30);
}

TEST(PrintedAnalysisTest, NegativeValueIsNotAvailable) {
    PrintedDay day = Day({{0, 1}});
    day.analysis.meals[0].entries[0].nutrients[3] = -1;
    const Pages pages = PrintJob(day, Page(5700));
    const Call* na = Find(pages[0], Kind::Right, "NA ");
    ASSERT_NE(na, nullptr);
    EXPECT_EQ(na->x2, 3330);
}

// From the day's entries as the view holds them: the text after the index with the portion,
// each entry's own values, and the totals as the running totals hold them.
TEST(PrintedAnalysisTest, PrintedDayTakesTheTextsAndTheRunningTotals) {
    DayMeals meals;
    meals[2] = {CFood{12, 150}};
    CRunningTotals totals;
    totals.Recalc(meals);
    CNutrients extra;
    extra.m_lValue = {1, 1, 1, 1, 1};
    totals.Add(2, extra); // totals that differ from the entries' sum are printed as they are
    const PrintedDay day = MakePrintedDay(meals, totals, "day.lpk");
    const Pages pages = PrintJob(day, Page(5700));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(Find(pages[0], Kind::Wrapped, "Croaker, Atlantic [100g x 1.5]"), nullptr);
    const CNutrients v = GetFoodNutrients(12, 150);
    const Call* total = Find(pages[0], Kind::Text, "Total");
    ASSERT_NE(total, nullptr);
    std::vector<std::string> totalValues, dayValues;
    for (const Call& c : pages[0]) {
        if (c.kind == Kind::Right && c.y == total->y)
            totalValues.push_back(c.text);
        if (c.kind == Kind::Right && c.style == PrintStyle::Heavy)
            dayValues.push_back(c.text);
    }
    std::vector<std::string> expected;
    for (int ch = 0; ch < NUM_NUTRIENTS; ++ch)
        expected.push_back(std::to_string(v[ch] + 1));
    EXPECT_EQ(totalValues, expected);
    EXPECT_EQ(dayValues, expected);
    EXPECT_EQ(Texts(pages[0], Kind::Text, PrintStyle::Semibold).front(), "LUNCH");
}

// Pages of the recording canvas, as the PDF module's would be made.
class RecordingPages : public CPdfPages {
public:
    explicit RecordingPages(int bottom) : m_geometry(Page(bottom)), m_canvas(kLineH) {}
    const PrintMetrics& Metrics() const override { return kMetrics; }
    const PageGeometry& Geometry() const override { return m_geometry; }
    CPrintCanvas& Canvas() override { return m_canvas; }
    void NewPage() override {}
    std::vector<std::uint8_t> Finish() override { return {}; }

private:
    PageGeometry m_geometry;
    RecordingCanvas m_canvas;
};

// n words of four characters, "w000 w001 ...": 30 to a line of the food text.
std::string Words(int n) {
    std::string text;
    for (int i = 0; i < n; ++i)
        text += (i ? " w" : "w") +
                std::string(i < 10    ? "00"
                            : i < 100 ? "0"
                                      : "") +
                std::to_string(i);
    return text;
}

TEST(PrintedAnalysisTest, PdfPagesArePrintedUntilTheDayBlock) {
    PrintedDay tooTall = Day({});
    tooTall.analysis.meals[0].entries.push_back(Entry(Words(4000), 1)); // 134 lines
    struct Case {
        const char* name;
        PrintedDay day;
        int pages;
    };
    const Case cases[] = {
        {"a day that fits one page", Day({{0, 3}, {2, 2}}), 1},
        {"a day over several pages", Day({{0, 60}, {4, 60}}), 2},
        {"an entry taller than a page", tooTall, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPages pages(5700);
        EXPECT_EQ(PrintAnalysisPages(pages, c.day), c.pages);
        EXPECT_EQ(PrintJob(c.day, Page(5700)).size(), std::size_t(c.pages));
    }
}

// An entry taller than a page starts where it stands, with its numbers on its first line,
// fills the page and goes on at the top of the next; what follows it follows its last line.
TEST(PrintedAnalysisTest, TallEntryGoesOnAtTheTopOfTheNextPage) {
    PrintedDay day = Day({{0, 1}});
    const std::string tall = Words(330); // 11 lines, taller than the page's 570 of body
    day.analysis.meals[0].entries.push_back(Entry(tall, 7));
    const Pages pages = PrintJob(day, Page(1000));
    ASSERT_EQ(pages.size(), 3u);
    const auto N = PrintStyle::Base;
    // Below the first entry at 550: six lines at 620, down to 980 of 1000.
    const Call* first = Find(pages[0], Kind::Wrapped, Words(6 * 30));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first, (Call{Kind::Wrapped, N, 360, 1850, 620, 980, Words(6 * 30)}));
    EXPECT_EQ(Find(pages[0], Kind::Right, "7")->y, 620);
    EXPECT_EQ(pages[0].back(), (Call{Kind::Text, N, 340, 0, 620, 0, "-"}));
    // The other five at the top of the next page, without numbers or bullet again.
    const std::string rest = tall.substr(Words(6 * 30).size() + 1);
    EXPECT_EQ(pages[1].front(), (Call{Kind::Wrapped, N, 360, 1850, kBodyTop, 730, rest}));
    EXPECT_EQ(pages[1][1], (Call{Kind::Text, PrintStyle::Bold, 300, 0, 770, 0, "Total"}));
    EXPECT_EQ(pages[2].front().text, "TOTAL FOR DAY");
}

// Pages too small for what comes next: each page still takes the job further, printing what
// it takes first even where that does not fit, and the job ends.
TEST(PrintedAnalysisTest, EveryPageTakesTheJobFurther) {
    struct Case {
        const char* name;
        PrintedDay day;
        int bottom;
        int baseLineHeight;
    };
    PrintedDay tooTall = Day({{0, 2}});
    tooTall.analysis.meals[0].entries[1].foodText = Words(4000);
    const Case cases[] = {
        {"an entry taller than a page", tooTall, 5700, kLineH},
        {"a line taller than a page", Day({{0, 2}, {3, 1}}), 5700, 6000},
        {"less room than a meal's name, its total or the day block", Day({{0, 3}, {2, 1}}),
         kBodyTop + kLineH, kLineH},
        {"less room than the space after a meal's rule", Day({{0, 2}, {1, 1}}), kBodyTop + 20,
         kLineH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PageGeometry page = Page(c.bottom);
        PrintPosition position;
        std::vector<Call> calls;
        for (int n = 0; !position.dayPrinted && n < 1000; ++n) {
            RecordingCanvas canvas(c.baseLineHeight);
            const int y = PrintPageHeader(canvas, page, kMetrics, c.day.title);
            canvas.calls.clear();
            const PrintPosition before = position;
            PrintPageBody(canvas, page, kMetrics, c.day, y, position);
            ASSERT_NE(position, before) << "page " << n;
            EXPECT_FALSE(canvas.calls.empty()) << "page " << n;
            calls.insert(calls.end(), canvas.calls.begin(), canvas.calls.end());
        }
        ASSERT_TRUE(position.dayPrinted);
        // Every entry whole, once, in its pieces.
        for (const AnalysisMeal& meal : c.day.analysis.meals) {
            for (const AnalysisEntry& entry : meal.entries) {
                std::string printed;
                for (const Call& call : calls)
                    if (call.kind == Kind::Wrapped &&
                        entry.foodText.find(call.text) != std::string::npos)
                        printed += (printed.empty() ? "" : " ") + call.text;
                EXPECT_TRUE(printed == entry.foodText) << entry.foodText.substr(0, 20);
            }
        }
    }
}

// The file name keeps to the header's right half: one too wide for it keeps its start and
// its end around "...", as many characters as fit, and never a part of a character.
TEST(PrintedAnalysisTest, LongFileNameIsShortenedInItsMiddle) {
    const std::string e = "\xc3\xa9"; // two bytes, 20 units wide on the recording canvas
    const auto repeat = [](const std::string& piece, int n) {
        std::string text;
        for (int i = 0; i < n; ++i)
            text += piece;
        return text;
    };
    std::string wide; // 175 characters, "a000b001..."
    for (int i = 0; wide.size() < 175; ++i)
        wide += std::string(1, char('a' + i % 26)) + std::to_string(i);
    wide.resize(175);
    struct Case {
        const char* name;
        std::string title;
        std::string expected;
    };
    // The right half is 1850 wide: 185 characters of 10, "File name: " takes 11.
    const Case cases[] = {
        {"a short name", "day.lpk", "File name: day.lpk"},
        {"a name that just fits", wide.substr(0, 174), "File name: " + wide.substr(0, 174)},
        {"a name one character too wide", wide,
         "File name: " + wide.substr(0, 86) + "..." + wide.substr(175 - 85)},
        {"a name of two-byte characters", repeat(e, 200),
         "File name: " + repeat(e, 43) + "..." + repeat(e, 42)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas(kLineH);
        PrintPageHeader(canvas, Page(5700), kMetrics, c.title);
        ASSERT_EQ(canvas.calls[1].kind, Kind::Right);
        EXPECT_EQ(canvas.calls[1].x2, 3700);
        EXPECT_EQ(canvas.calls[1].text, c.expected);
    }
}

} // namespace
