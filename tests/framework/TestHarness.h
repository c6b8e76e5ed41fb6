#pragma once

#include "framework/MDIFrameWnd.h"
#include "framework/View.h"
#include "framework/WinApp.h"
#include "tests/support/DayHarness.h"

#include <string>
#include <vector>

class CTavDoc;
class QLineEdit;

// Commands of the harness's view and application. Each handler appends "view:N" or
// "app:N" to the harness's log.
inline constexpr unsigned ID_TEST_BOTH = 40001;          // view and application
inline constexpr unsigned ID_TEST_APP_ONLY = 40002;      // application only
inline constexpr unsigned ID_TEST_UNLISTED = 40003;      // nobody
inline constexpr unsigned ID_TEST_VIEW_DISABLED = 40004; // view (disabled) and application
inline constexpr unsigned ID_TEST_THROWS = 40005;        // application, throws
inline constexpr unsigned ID_TEST_SWITCHED = 40006;      // application, state set by the test

std::vector<std::string>& CommandLog();

// A view with one edit field, listing ID_TEST_BOTH, ID_TEST_VIEW_DISABLED (disabled),
// Copy (enabled) and Paste (disabled).
class CTestView : public CView {
public:
    CTestView();
    QLineEdit* m_pEdit;
};

class CTestApp : public CWinApp {
public:
    CTestApp();
    bool m_bSwitchedOn = true;
};

// A shown main frame with the framework's frame, a document template making CTavDoc
// days in CTestView views, and no day open.
class FrameHarness {
public:
    FrameHarness();

    CTestApp app;
    DayHarness days;
    CMDIFrameWnd* frame;

    // The active day's document and view, or null.
    CTavDoc* ActiveDoc() const { return days.ActiveDoc(); }
    CTestView* ActiveView() const;
    // The titles of the open days in the order they were opened.
    std::vector<std::string> Titles() const { return days.Titles(); }
};
