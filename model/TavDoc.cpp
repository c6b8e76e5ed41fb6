#include "model/TavDoc.h"

#include "model/DayFile.h"

FileResult CTavDoc::OnOpenDocument(const std::string& path) {
    // LoadDayFile leaves the meals as they were when it fails.
    const FileResult result = LoadDayFile(path, m_meals);
    if (result.ok())
        SetModifiedFlag(false);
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
}
