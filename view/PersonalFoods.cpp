/*
 * Builds the personal foods' list items from the file's count, dropping nameless ones.
 */
#include "view/PersonalFoods.h"

#include "model/FoodDatabase.h"
#include "model/FoodName.h"
#include "model/UserFoodFile.h"

bool HasPersonalFoods() {
    return theUserFoodFile.GetCount() > 0;
}

CFoodListItems PersonalFoodItems() {
    const unsigned count = theUserFoodFile.GetCount();
    CFoodListItems items;
    for (unsigned k = 0; k < count; ++k) {
        items.Add(NUM_BUILTIN_FOODS + k);
        // This view points into the buffer of items, so it is used only before the next Add.
        const std::string_view item = items[items.size() - 1];
        if (item.size() == SplitFoodName(item).index.size())
            items.RemoveLast();
    }
    return items;
}
