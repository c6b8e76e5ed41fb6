#pragma once

#include "framework/DocTemplate.h"
#include "model/Food.h"

#include <QSize>

#include <array>
#include <functional>
#include <string>
#include <vector>

class CMDIChildWnd;
class CMDIFrameWnd;
class CTavDoc;
class CWinApp;

// A shown and active main frame of the layer, owned by app, with no day open; app's
// document template makes CTavDoc days in the views makeView makes, so that every day
// opens through the template's own steps, as New and Open open it. beforeShowing gives the
// frame what it must have before it first shows (a menu bar added later moves what the
// frame shows after its first layout). Destroying the harness ends app's instance, and
// with it the frame and every day.
class DayHarness {
public:
    DayHarness(CWinApp& app, CDocTemplate::ViewFactory makeView, QSize size = {800, 600},
               const std::function<void(CMDIFrameWnd&)>& beforeShowing = {});
    ~DayHarness();
    DayHarness(const DayHarness&) = delete;
    DayHarness& operator=(const DayHarness&) = delete;

    CMDIFrameWnd* Frame() const { return m_pFrame; }

    // Opens a new day through the template, as New does, whose view has meals to show at
    // its initial update, as if they were read from its file.
    CTavDoc& OpenDay(const std::array<CMeal, NUM_MEALS>& meals = {});

    // The open days' child windows in the order they were opened.
    std::vector<CMDIChildWnd*> Days() const;
    // The active day's document and view, or null.
    CTavDoc* ActiveDoc() const;
    CView* ActiveView() const;
    // The titles of the open days in the order they were opened.
    std::vector<std::string> Titles() const;

private:
    CWinApp& m_app;
    CMDIFrameWnd* m_pFrame;
    // The meals the next new day starts with.
    std::array<CMeal, NUM_MEALS> m_nextMeals;
};
