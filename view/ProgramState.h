#pragma once

#include "model/Food.h"
#include "report/PrintedAnalysis.h"
#include "view/QuickInput.h"
#include "view/ViewLayout.h"

#include <QFont>

#include <cstdint>

// What the program keeps for the whole run and shares among all its day windows. It starts
// as a run starts; each day window keeps the rest of its state itself (its totals, its
// food list's sort, its armed click).
struct ProgramState {
    // The one meal clipboard: Copy and Cut Meal fill it with copies of a meal's entries,
    // Paste Meal inserts copies of them.
    CMeal theMealClipboard;

    // The layout of every day window, fixed by the first one.
    ViewLayout g_viewLayout;
    bool g_bViewLayoutDone = false;

    // The quick-input settings, read from the profile by every day window's initial update
    // (view/QuickInput.h). Non-zero: a left press opens the serving menu.
    std::int16_t g_bLeftQuickInput = 1;
    // QUICK_GRAM, QUICK_OUNCE or QUICK_SERVING; any other value gives a menu without items,
    // which does not open.
    std::int16_t g_nRightQuickMode = QUICK_GRAM;

    // The printout's font: the default the first job makes unless one was chosen, or the
    // chosen one; it lives in memory only.
    QFont g_lfPrint;
    bool g_bPrintFontChosen = false;
    bool g_bFirstPrintJob = true;
    // Where the job being printed has got to.
    PrintPosition g_printPosition;
};

extern ProgramState theProgramState;

// Puts everything back as it is when the program starts, for tests that begin as a run does.
void ResetProgramState();
