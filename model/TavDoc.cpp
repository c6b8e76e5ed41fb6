/*
 * Keeps a day's entries and running totals in step: Apply hands each edit to the Do overload of
 * its type, which changes both. Loading and SetMeals recompute the totals from the entries, while
 * Restore puts back what RecordBefore copied before the edit. Apply sets the modified flag; a
 * successful load or save clears it.
 */
#include "model/TavDoc.h"

#include "model/FoodDatabase.h"

CNutrients CTavDoc::Apply(const DayEdit& edit) {
    SetModifiedFlag();
    return std::visit([this](const auto& e) { return Do(e); }, edit);
}

CNutrients CTavDoc::Do(const dayedit::Eat& edit) {
    const CNutrients v = GetFoodNutrients(edit.food, 0);
    m_totals.Add(edit.meal, v);
    CFood entry;
    entry.m_nFood = edit.food;
    // Amount 0 above asked for the basis amount, so a built-in food given per 100 g is stored as
    // 100.
    entry.m_nAmount = static_cast<std::uint16_t>(v[NUT_WEIGHT]);
    m_meals[edit.meal].push_back(entry);
    return v;
}

CNutrients CTavDoc::Do(const dayedit::SetAmount& edit) {
    CFood& entry = m_meals[edit.meal][edit.entry];
    entry.m_nAmount = edit.amount;
    const CNutrients now = GetFoodNutrients(entry.m_nFood, entry.m_nAmount);
    // The old nutrients come from the edit, as the entry's former amount is already overwritten.
    m_totals.Replace(edit.meal, edit.counted, now);
    return now;
}

CNutrients CTavDoc::Do(const dayedit::DeleteEntry& edit) {
    CMeal& meal = m_meals[edit.meal];
    // A copy, because the erase below would leave a reference on another entry or past the end.
    const CFood entry = meal[edit.entry];
    meal.erase(meal.begin() + static_cast<std::ptrdiff_t>(edit.entry));
    m_totals.Remove(edit.meal, GetFoodNutrients(entry.m_nFood, entry.m_nAmount));
    return {};
}

CNutrients CTavDoc::Do(const dayedit::ClearMeal& edit) {
    m_totals.ClearMeal(edit.meal);
    m_meals[edit.meal].clear();
    return {};
}

CNutrients CTavDoc::Do(const dayedit::InsertEntries& edit) {
    m_totals.Add(edit.meal, GetMealTotal(edit.entries));
    CMeal& meal = m_meals[edit.meal];
    meal.insert(meal.begin() + static_cast<std::ptrdiff_t>(edit.at), edit.entries.begin(),
                edit.entries.end());
    return {};
}

CNutrients CTavDoc::Do(const dayedit::ReplaceMeal& edit) {
    m_totals.ClearMeal(edit.meal);
    m_totals.Add(edit.meal, GetMealTotal(edit.entries));
    m_meals[edit.meal] = edit.entries;
    return {};
}

CTavDoc::MealRecord CTavDoc::RecordBefore(const DayEdit& edit) const {
    const int meal = std::visit([](const auto& e) { return e.meal; }, edit);
    return {meal, m_meals[meal], m_totals};
}

void CTavDoc::Restore(const MealRecord& record) {
    m_meals[record.meal] = record.entries;
    // These totals cover every meal, so a later edit of another meal must be taken back first, or
    // its entries would stay without being counted.
    m_totals = record.totals;
}

void CTavDoc::SetMeals(const DayMeals& meals) {
    m_meals = meals;
    m_totals.Recalc(m_meals);
}

FileResult CTavDoc::OnOpenDocument(const std::string& path) {
    // LoadDayFile leaves the meals as they were when it fails, and so the totals.
    const FileResult result = LoadDayFile(path, m_meals);
    if (result.ok()) {
        m_totals.Recalc(m_meals);
        SetModifiedFlag(false);
    }
    return result;
}

FileResult CTavDoc::OnSaveDocument(const std::string& path) {
    const FileResult result = SaveDayFile(path, m_meals);
    if (result.ok())
        SetModifiedFlag(false);
    return result;
}

void CTavDoc::DeleteContents() {
    for (CMeal& meal : m_meals)
        meal.clear();
    m_totals = CRunningTotals();
}
