#include "MealClipboard.h"

CMeal theMealClipboard;
