#pragma once

#include "tests/support/FakeModalUi.h"
#include "tests/view/DayWindows.h"

#include <array>
#include <memory>
#include <vector>

// For fixtures that drive open days by their controls: the modal boxes answered by a fake,
// the days' windows, and each day's controls, found as it opens. The fake is made first so
// that it is still there when closing a window asks something.
class DayViews {
public:
    CTavView& Open(const std::array<CMeal, NUM_MEALS>& meals = {}) {
        CTavView& view = windows.Open(meals);
        m_controls.emplace_back(std::make_unique<ViewControls>(view));
        return view;
    }
    // The days in the order they were opened.
    ViewControls& C(int i = 0) { return *m_controls.at(i); }
    CTavDoc& Doc(int i = 0) { return windows.Doc(i); }
    CTavView& View(int i = 0) { return windows.View(i); }

    FakeModalUi ui;
    DayWindows windows;

private:
    std::vector<std::unique_ptr<ViewControls>> m_controls;
};
