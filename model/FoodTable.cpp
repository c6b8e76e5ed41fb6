// Temporary table so the model builds until tools/gen_food_table.py writes the real one.
#include "FoodDatabase.h"

const FoodRow g_foodTable[NUM_BUILTIN_FOODS] = {};
