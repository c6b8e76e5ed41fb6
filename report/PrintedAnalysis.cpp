#include "report/PrintedAnalysis.h"

#include "model/NutrientInfo.h"
#include "model/ValueText.h"
#include "report/TextColumns.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

#include <vector>

namespace {

// The long form of a heading, or its short form when the long one is wider than a column.
std::string ColumnHeading(CPrintCanvas& canvas, PrintStyle style, const PageGeometry& page,
                          std::string longText, std::string shortText) {
    return canvas.TextWidth(style, longText) > page.colWidth ? std::move(shortText)
                                                             : std::move(longText);
}

void DrawValues(CPrintCanvas& canvas, PrintStyle style, const PageGeometry& page, int y,
                const CNutrients& values) {
    for (int c = 0; c < NUM_NUTRIENTS; ++c)
        canvas.DrawTextRight(style, page.left, page.ColumnEdge(c), y, NutrientValueText(values[c]));
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// "File name: " and the title, the title shortened in its middle with "..." where the line
// is wider than the header's right half: it neither runs over the page's title nor off the
// paper, and keeps the title's start and end, which tell days apart.
std::string FileNameLine(CPrintCanvas& canvas, const PageGeometry& page, std::string_view title) {
    const std::string label = res::LoadString(IDS_FILE_NAME_LABEL);
    const int width = page.right - page.mid;
    std::string whole = label + std::string(title);
    if (canvas.TextWidth(PrintStyle::Base, whole) <= width)
        return whole;
    // Where each character starts, so that no cut falls within one.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < title.size(); ++i)
        if (!IsContinuationByte(title[i]))
            starts.push_back(i);
    const std::size_t count = starts.size();
    const std::string ellipsis = res::LoadString(IDS_NAME_ELISION);
    // The first (kept + 1) / 2 and the last kept / 2 characters around the ellipsis.
    const auto shortened = [&](std::size_t kept) {
        const std::size_t tail = kept / 2;
        return label + std::string(title.substr(0, starts[(kept + 1) / 2])) + ellipsis +
               std::string(title.substr(tail == 0 ? title.size() : starts[count - tail]));
    };
    // The most characters that fit, found by halving: fewer than all, which do not fit.
    std::size_t fits = 0;
    std::size_t tooMany = count;
    while (tooMany - fits > 1) {
        const std::size_t kept = (fits + tooMany) / 2;
        if (canvas.TextWidth(PrintStyle::Base, shortened(kept)) <= width)
            fits = kept;
        else
            tooMany = kept;
    }
    return shortened(fits);
}

} // namespace

PrintedDay MakePrintedDay(const DayMeals& meals, const CRunningTotals& totals, std::string title) {
    return {BuildNutrientAnalysis(meals, totals.MealTotals(), totals.DayTotal()), std::move(title)};
}

int PrintPageHeader(CPrintCanvas& canvas, const PageGeometry& page, const PrintMetrics& metrics,
                    std::string_view title) {
    const int lineH = metrics.lineH;
    int y = 2 * lineH;
    canvas.DrawText(PrintStyle::Title, page.left, y, res::LoadString(IDS_ANALYSIS_TITLE));
    canvas.DrawTextRight(PrintStyle::Base, page.left, page.right, y,
                         FileNameLine(canvas, page, title));

    y += (3 * lineH) / 2;
    canvas.FillBar({page.ruleStart, y, page.ruleEnd, y + lineH / 4});

    y += lineH / 3;
    for (const NutrientInfo& nutrient : g_nutrientInfo)
        canvas.DrawTextRight(PrintStyle::Bold, page.left, page.ColumnEdge(nutrient.channel), y,
                             ColumnHeading(canvas, PrintStyle::Bold, page,
                                           res::LoadString(nutrient.nameId),
                                           res::LoadString(nutrient.abbrId)));

    y += lineH;
    canvas.DrawText(PrintStyle::Base, page.left + 3 * metrics.charW, y,
                    res::LoadString(IDS_FOOD_NAME_HEADING));
    for (const NutrientInfo& nutrient : g_nutrientInfo)
        canvas.DrawTextRight(PrintStyle::Base, page.left, page.ColumnEdge(nutrient.channel), y,
                             ColumnHeading(canvas, PrintStyle::Base, page,
                                           InParentheses(res::LoadString(nutrient.unitNameId)),
                                           InParentheses(res::LoadString(nutrient.unitAbbrId))));

    y += (4 * lineH) / 3;
    canvas.DrawLine(page.ruleStart, page.ruleEnd, y);
    return y + lineH;
}

void PrintPageBody(CPrintCanvas& canvas, const PageGeometry& page, const PrintMetrics& metrics,
                   const PrintedDay& day, int y, PrintPosition& position) {
    const int lineH = metrics.lineH;
    // Every page's body starts here, below a header of the same height.
    const int top = y;
    // Whether this page has printed anything yet: the first thing a page takes is printed
    // whether it fits or not, as no later page would have more room for it.
    bool started = false;
    if (position.dayPrinted)
        return;
    while (position.meal < NUM_MEALS) {
        const AnalysisMeal& meal = day.analysis.meals[position.meal];
        if (!meal.entries.empty()) {
            if (!position.mealNamePrinted) {
                if (started && y + 2 * lineH > page.bottom)
                    return;
                y += (2 * lineH) / 3;
                canvas.DrawText(PrintStyle::Semibold, page.left, y, meal.name);
                y += lineH / 3;
                y += lineH;
                position.mealNamePrinted = true;
                started = true;
            }
            const int textLeft = page.left + 3 * metrics.charW;
            for (; position.food < meal.entries.size(); ++position.food, position.line = 0) {
                const AnalysisEntry& entry = meal.entries[position.food];
                const auto text =
                    canvas.WrapText(PrintStyle::Base, page.mid - textLeft, entry.foodText);
                const std::size_t lines = text->LineCount();
                std::size_t end = lines;
                if (y + text->Height(position.line, lines) >= page.bottom) {
                    // An entry that a page holds whole is the first of the next page; one
                    // taller than a page is printed as far as this page holds it.
                    if (started && top + text->Height(position.line, lines) < page.bottom)
                        return;
                    end = position.line;
                    while (end < lines && y + text->Height(position.line, end + 1) < page.bottom)
                        ++end;
                    if (end == position.line) {
                        if (started)
                            return;
                        ++end; // a line taller than the page's body
                    }
                }
                text->Draw(textLeft, y, position.line, end);
                // The numbers and the bullet stand on the entry's first line.
                if (position.line == 0) {
                    DrawValues(canvas, PrintStyle::Base, page, y, entry.nutrients);
                    canvas.DrawText(PrintStyle::Base, page.left + 2 * metrics.charW, y,
                                    res::LoadString(IDS_BULLET));
                }
                started = true;
                if (end < lines) {
                    position.line = end;
                    return;
                }
                y += text->Height(position.line, end) + metrics.gap;
            }
            if (!position.mealTotalPrinted) {
                if (started && y + 3 * lineH > page.bottom)
                    return;
                y += lineH / 2;
                canvas.DrawText(PrintStyle::Bold, page.left, y,
                                res::LoadString(IDS_MEAL_TOTAL_LABEL));
                DrawValues(canvas, PrintStyle::Bold, page, y, meal.total);
                y += lineH;
                y += (5 * lineH) / 4;
                canvas.DrawLine(page.ruleStart, page.ruleEnd, y);
                position.mealTotalPrinted = true;
                started = true;
            }
            // The space after the rule: when it reaches the bottom, the next page takes this
            // meal up again with nothing left to print and goes on from there.
            y += lineH / 2;
            if (started && y >= page.bottom)
                return;
        }
        ++position.meal;
        position.food = 0;
        position.mealNamePrinted = false;
        position.mealTotalPrinted = false;
    }

    // The day block needs six lines of room, else it goes whole to the next page.
    if (started && y + 6 * lineH > page.bottom)
        return;
    position.dayPrinted = true;
    y += lineH;
    canvas.DrawText(PrintStyle::Heavy, page.left, y, res::LoadString(IDS_DAY_TOTAL_LABEL));
    DrawValues(canvas, PrintStyle::Heavy, page, y, day.analysis.dayTotal);
    y += lineH;
    y += (3 * lineH) / 2;
    canvas.FillBar({page.ruleStart, y, page.ruleEnd, y + lineH / 8});
    y += (3 * lineH) / 2;
    canvas.DrawText(PrintStyle::Semibold, page.left, y, res::LoadString(IDS_CAUTION));
}

void PrintPage(CPrintCanvas& canvas, const PageGeometry& page, const PrintMetrics& metrics,
               const PrintedDay& day, PrintPosition& position) {
    const int y = PrintPageHeader(canvas, page, metrics, day.title);
    PrintPageBody(canvas, page, metrics, day, y, position);
}
