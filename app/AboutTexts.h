#pragma once

// The lines of the About box and the start-up notice that the program words itself
// (its version, its makers, the notice) rather than taking from the numbered strings.

inline constexpr const char* ABOUT_VERSION_LINE = "Version 3.4";
inline constexpr const char* ABOUT_MAKER_LINES[] = {
    "Made by the Calvorin Lipomark team",
    "A diary of the fats in the foods you eat",
};

inline constexpr const char* NOTICE_LINES[] = {
    "A diary of the fat in the foods you eat:", "total fat, saturated fat, omega-3 fatty",
    "acids and cholesterol, meal by meal.",     "Its figures are a guide, not medical",
    "advice: before adopting any diet, please", "obtain your doctor's approval.",
};
