#pragma once

#include "framework/core/Document.h"
#include "model/DayEdit.h"
#include "model/DayFile.h"
#include "model/Food.h"
#include "model/RunningTotals.h"

// A diary day: six meals, BREAKFAST to SNACK - Evening, with their running totals. The
// meals change only through the day's edits (Apply), which keep every meal's total, the
// day's total and the modified flag in step with them; from outside they are read only.
class CTavDoc : public CDocument {
public:
    // One meal and the running totals of every meal and of the day, as they stood before an
    // edit of that meal, for taking the edit back (Restore).
    struct MealRecord {
        int meal = 0;
        CMeal entries;
        CRunningTotals totals;
    };

    const DayMeals& Meals() const { return m_meals; }
    // The totals of every meal and of the day, as the edits since the day was read left them.
    const CRunningTotals& Totals() const { return m_totals; }

    // Carries out the edit and marks the day modified, also when the meals end as they were
    // (an amount set to the one it had). The meal is 0 to NUM_MEALS - 1 and an entry or
    // position one the meal has. Returns the nutrients the edit added for its entry (Eat,
    // SetAmount), zero for the other edits.
    CNutrients Apply(const DayEdit& edit);

    // The meal of the edit and the totals as they stand now, before the edit is applied.
    MealRecord RecordBefore(const DayEdit& edit) const;
    // The recorded meal and totals come back as they were, the totals as the record holds
    // them rather than computed afresh, so that the band shows again what it showed before
    // the edit. Not an edit: the modified flag stays as it is.
    void Restore(const MealRecord& record);

    // The day becomes these meals, as reading its file makes it: the totals computed afresh,
    // entry by entry. Not an edit: the modified flag stays as it is.
    void SetMeals(const DayMeals& meals);

    FileResult OnOpenDocument(const std::string& path) override;
    FileResult OnSaveDocument(const std::string& path) override;
    void DeleteContents() override;

private:
    CNutrients Do(const dayedit::Eat& edit);
    CNutrients Do(const dayedit::SetAmount& edit);
    CNutrients Do(const dayedit::DeleteEntry& edit);
    CNutrients Do(const dayedit::ClearMeal& edit);
    CNutrients Do(const dayedit::InsertEntries& edit);
    CNutrients Do(const dayedit::ReplaceMeal& edit);

    DayMeals m_meals;
    CRunningTotals m_totals;
};
