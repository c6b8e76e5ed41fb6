#pragma once

#include "model/DayEdit.h"
#include "model/Nutrients.h"

#include <QUndoStack>

class CTavDoc;

// The history of one open day: every edit the day window makes goes through Apply, which
// carries it out and keeps a step that Undo takes back, the latest first. The steps live
// as long as the window, so each day has its own and they go when it closes.
//
// A step keeps the edited meal and the running totals from before the edit and puts them
// back as they were, so after an undo the meals and the band's totals are exactly what they
// were. Undoing every step made since the day was last read or saved leaves it unmodified.
class CDayHistory {
public:
    explicit CDayHistory(CTavDoc& doc);

    // Carries out the edit (CTavDoc::Apply) as a new step; returns what Apply returned.
    CNutrients Apply(const DayEdit& edit);
    bool CanUndo() const { return m_stack.canUndo(); }
    // Takes back the latest step; returns the meal it changed, or -1 when there was none.
    int Undo();

private:
    // The day as it is now counts as saved when the document says it is unmodified: just
    // read, or saved since the last step.
    void NoteSavePoint();

    CTavDoc& m_doc;
    QUndoStack m_stack;
};
