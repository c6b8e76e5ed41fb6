/*
 * Defines the single clipboard object that the header declares as extern.
 */
#include "view/MealClipboard.h"

CMeal theMealClipboard;
