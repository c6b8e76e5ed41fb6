#include "report/PrintedAnalysis.h"

#include "model/ValueText.h"
#include "report/TextColumns.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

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
                         res::LoadString(IDS_FILE_NAME_LABEL).append(title));

    y += (3 * lineH) / 2;
    canvas.FillBar({page.ruleStart, y, page.ruleEnd, y + lineH / 4});

    y += lineH / 3;
    for (int c = 0; c < NUM_NUTRIENTS; ++c)
        canvas.DrawTextRight(PrintStyle::Bold, page.left, page.ColumnEdge(c), y,
                             ColumnHeading(canvas, PrintStyle::Bold, page,
                                           res::LoadString(IDS_NUTRIENT_NAME_BASE + c),
                                           res::LoadString(IDS_NUTRIENT_ABBR_BASE + c)));

    y += lineH;
    canvas.DrawText(PrintStyle::Base, page.left + 3 * metrics.charW, y,
                    res::LoadString(IDS_FOOD_NAME_HEADING));
    for (int c = 0; c < NUM_NUTRIENTS; ++c)
        canvas.DrawTextRight(PrintStyle::Base, page.left, page.ColumnEdge(c), y,
                             ColumnHeading(canvas, PrintStyle::Base, page,
                                           InParentheses(res::LoadString(IDS_UNIT_NAME_BASE + c)),
                                           InParentheses(res::LoadString(IDS_UNIT_ABBR_BASE + c))));

    y += (4 * lineH) / 3;
    canvas.DrawLine(page.ruleStart, page.ruleEnd, y);
    return y + lineH;
}

void PrintPageBody(CPrintCanvas& canvas, const PageGeometry& page, const PrintMetrics& metrics,
                   const PrintedDay& day, int y, PrintPosition& position) {
    const int lineH = metrics.lineH;
    if (position.dayPrinted)
        return;
    while (position.meal < NUM_MEALS) {
        const AnalysisMeal& meal = day.analysis.meals[position.meal];
        if (!meal.entries.empty()) {
            if (!position.mealNamePrinted) {
                if (y + 2 * lineH > page.bottom)
                    return;
                y += (2 * lineH) / 3;
                canvas.DrawText(PrintStyle::Semibold, page.left, y, meal.name);
                y += lineH / 3;
                y += lineH;
                position.mealNamePrinted = true;
            }
            for (; position.food < meal.entries.size(); ++position.food) {
                const AnalysisEntry& entry = meal.entries[position.food];
                const PrintRect textRect{page.left + 3 * metrics.charW, y, page.mid, page.bottom};
                const int h = canvas.WrappedTextHeight(PrintStyle::Base, textRect, entry.foodText);
                // An entry that does not fit whole is the first of the next page.
                if (y + h >= page.bottom)
                    return;
                canvas.DrawWrappedText(PrintStyle::Base, textRect, entry.foodText);
                DrawValues(canvas, PrintStyle::Base, page, y, entry.nutrients);
                canvas.DrawText(PrintStyle::Base, page.left + 2 * metrics.charW, y,
                                res::LoadString(IDS_BULLET));
                y += h + metrics.gap;
            }
            if (!position.mealTotalPrinted) {
                if (y + 3 * lineH > page.bottom)
                    return;
                y += lineH / 2;
                canvas.DrawText(PrintStyle::Bold, page.left, y,
                                res::LoadString(IDS_MEAL_TOTAL_LABEL));
                DrawValues(canvas, PrintStyle::Bold, page, y, meal.total);
                y += lineH;
                y += (5 * lineH) / 4;
                canvas.DrawLine(page.ruleStart, page.ruleEnd, y);
                position.mealTotalPrinted = true;
            }
            // The space after the rule: when it reaches the bottom, the next page takes this
            // meal up again with nothing left to print and goes on from there.
            y += lineH / 2;
            if (y >= page.bottom)
                return;
        }
        ++position.meal;
        position.food = 0;
        position.mealNamePrinted = false;
        position.mealTotalPrinted = false;
    }

    // The day block needs six lines of room, else it goes whole to the next page.
    if (y + 6 * lineH > page.bottom)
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
