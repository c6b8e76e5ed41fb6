#include "view/PersonalFoods.h"

#include "model/FoodDatabase.h"
#include "model/FoodName.h"
#include "model/UserFoodFile.h"
#include "view/FoodListText.h"

bool HasPersonalFoods() {
    return theUserFoodFile.GetCount() > 0;
}

std::vector<std::string> PersonalFoodItems() {
    const unsigned count = theUserFoodFile.GetCount();
    std::vector<std::string> items;
    items.reserve(count);
    for (unsigned k = 0; k < count; ++k) {
        std::string item = FoodListString(NUM_BUILTIN_FOODS + k);
        if (item.size() > SplitFoodName(item).index.size())
            items.push_back(std::move(item));
    }
    return items;
}
