#pragma once

#include "framework/MDIFrameWnd.h"
#include "framework/View.h"
#include "framework/WinApp.h"
#include "tests/framework/NoteDocument.h"

#include <string>
#include <vector>

class QLineEdit;

// Commands of the harness's view and application. Each handler appends "view:N" or
// "app:N" to the harness's log.
inline constexpr unsigned ID_TEST_BOTH = 40001;          // view and application
inline constexpr unsigned ID_TEST_APP_ONLY = 40002;      // application only
inline constexpr unsigned ID_TEST_UNLISTED = 40003;      // nobody
inline constexpr unsigned ID_TEST_VIEW_DISABLED = 40004; // view (disabled) and application
inline constexpr unsigned ID_TEST_THROWS = 40005;        // application, throws
inline constexpr unsigned ID_TEST_SWITCHED = 40006;      // application, state set by the test

// The texts the harness's program gives the layer: its name, the title of message boxes,
// and the document string of its notes (documents "Note1", ..., files "*.note").
inline constexpr char kTestProgramTitle[] = "Layer Test";
inline constexpr unsigned IDR_NOTETYPE = 3;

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

// A program of the layer's own, without the diary: a shown and active main frame with the
// layer's frame, the harness's texts as the program's, and a document template making
// CNoteDocument notes in CTestView views; no note open. Destroying it ends the
// application's instance, and with it the frame and every note, and takes the texts back.
class FrameHarness {
public:
    FrameHarness();
    ~FrameHarness();
    FrameHarness(const FrameHarness&) = delete;
    FrameHarness& operator=(const FrameHarness&) = delete;

    CTestApp app;
    CMDIFrameWnd* frame;

    // The active note and its view, or null.
    CNoteDocument* ActiveDoc() const;
    CTestView* ActiveView() const;
    // The titles of the open notes in the order they were opened.
    std::vector<std::string> Titles() const;
};
