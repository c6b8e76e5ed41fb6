#pragma once

#include "model/Food.h"

// The one meal clipboard of the program, shared by every day window: Copy and Cut Meal
// fill it with copies of a meal's entries, Paste Meal inserts copies of them.
extern CMeal theMealClipboard;
