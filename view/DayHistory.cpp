#include "view/DayHistory.h"

#include "model/TavDoc.h"

#include <QUndoCommand>

namespace {

// One edit of the day and what it replaced. redo() carries the edit out (QUndoStack::push
// calls it once); undo() puts the meal and the totals back.
class DayEditStep : public QUndoCommand {
public:
    DayEditStep(CTavDoc& doc, const DayEdit& edit) : m_doc(doc), m_edit(edit) {}

    void redo() override {
        m_before = m_doc.RecordBefore(m_edit);
        m_added = m_doc.Apply(m_edit);
    }
    void undo() override { m_doc.Restore(m_before); }

    const CNutrients& Added() const { return m_added; }
    int Meal() const { return m_before.meal; }

private:
    CTavDoc& m_doc;
    DayEdit m_edit;
    CTavDoc::MealRecord m_before;
    CNutrients m_added;
};

} // namespace

CDayHistory::CDayHistory(CTavDoc& doc) : m_doc(doc) {
    // A day that comes to its window already modified has no save point among the steps.
    if (m_doc.IsModified())
        m_stack.resetClean();
}

CNutrients CDayHistory::Apply(const DayEdit& edit) {
    NoteSavePoint();
    auto* step = new DayEditStep(m_doc, edit);
    m_stack.push(step); // the stack owns the step and carries it out
    return step->Added();
}

int CDayHistory::Undo() {
    if (!m_stack.canUndo())
        return -1;
    NoteSavePoint();
    const int meal = static_cast<const DayEditStep*>(m_stack.command(m_stack.index() - 1))->Meal();
    m_stack.undo();
    m_doc.SetModifiedFlag(!m_stack.isClean());
    return meal;
}

void CDayHistory::NoteSavePoint() {
    // Between two steps the stack stands where it stood when the day was saved, so marking
    // it clean now marks the step the save saw.
    if (!m_doc.IsModified())
        m_stack.setClean();
}
