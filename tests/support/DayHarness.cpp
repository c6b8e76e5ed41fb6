/*
 * Builds a main frame with one document template and opens days through it. The template's
 * document factory reads m_nextMeals at the moment a document is made, so OpenDay passes meals on
 * by setting that member just before asking the app for a new document. The queries read the
 * frame's child windows anew at each call, so they follow days opened or closed by other means.
 */
#include "tests/support/DayHarness.h"

#include "app/ProgramStrings.h"
#include "framework/MDIChildWnd.h"
#include "framework/MDIFrameWnd.h"
#include "framework/WinApp.h"
#include "framework/core/LayerStrings.h"
#include "model/TavDoc.h"
#include "res/ResourceIds.h"

#include <QTest>

#include <memory>
#include <stdexcept>

namespace {

// A new day that starts with the meals it was made with, as a day read from its file does.
class CPresetDay : public CTavDoc {
public:
    explicit CPresetDay(const std::array<CMeal, NUM_MEALS>& meals) : m_preset(meals) {}

    // The preset goes in only after the base has set up the new document; a failure there is
    // passed on and leaves the meals unset.
    bool OnNewDocument() override {
        if (!CTavDoc::OnNewDocument())
            return false;
        SetMeals(m_preset);
        return true;
    }

private:
    std::array<CMeal, NUM_MEALS> m_preset;
};

} // namespace

DayHarness::DayHarness(CWinApp& app, CDocTemplate::ViewFactory makeView, QSize size,
                       const std::function<void(CMDIFrameWnd&)>& beforeShowing)
    : m_app(app) {
    // As the program at its start: the template's names, the menus and the message boxes' title
    // are the program's texts.
    framework::SetProgramStrings(&ProgramString);
    // The factory captures this, so the harness has to stay at its address for as long as the
    // template can make documents.
    app.AddDocTemplate(std::make_unique<CMultiDocTemplate>(
        IDR_TAVTYPE, [this] { return std::make_unique<CPresetDay>(m_nextMeals); },
        std::move(makeView)));
    m_pFrame = new CMDIFrameWnd;
    app.m_pMainWnd = m_pFrame;
    if (beforeShowing)
        beforeShowing(*m_pFrame);
    m_pFrame->resize(size);
    m_pFrame->show();
    m_pFrame->activateWindow();
    if (!QTest::qWaitForWindowActive(m_pFrame))
        throw std::runtime_error("the frame did not become active");
}

DayHarness::~DayHarness() {
    m_app.ExitInstance();
}

CTavDoc& DayHarness::OpenDay(const std::array<CMeal, NUM_MEALS>& meals) {
    m_nextMeals = meals;
    CDocument* doc = m_app.OpenDocumentFile({});
    // Cleared before the null check, so that neither a failed opening nor a later one by another
    // route finds these meals.
    m_nextMeals = {};
    if (!doc)
        throw std::runtime_error("the template opened no day");
    // A reference cast: a document of another type throws std::bad_cast instead of giving null.
    return dynamic_cast<CTavDoc&>(*doc);
}

std::vector<CMDIChildWnd*> DayHarness::Days() const {
    const QList<CMDIChildWnd*> children = m_pFrame->GetChildren();
    return {children.begin(), children.end()};
}

CTavDoc* DayHarness::ActiveDoc() const {
    CMDIChildWnd* child = m_pFrame->MDIGetActive();
    return child ? dynamic_cast<CTavDoc*>(child->GetDocument()) : nullptr;
}

CView* DayHarness::ActiveView() const {
    CMDIChildWnd* child = m_pFrame->MDIGetActive();
    return child ? child->GetView() : nullptr;
}

std::vector<std::string> DayHarness::Titles() const {
    std::vector<std::string> titles;
    for (CMDIChildWnd* child : Days())
        titles.push_back(child->GetDocument()->GetTitle());
    return titles;
}
