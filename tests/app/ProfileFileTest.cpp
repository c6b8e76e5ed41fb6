// The profile file as the program writes it: every setting a user can change, changed
// through the program's own commands, gives these bytes (sections in the order first
// written, keys in the order first written within them, values as decimal text).

#include "tests/app/StartedApp.h"

#include "framework/CommandRouter.h"
#include "framework/core/CommandIds.h"
#include "framework/core/Profile.h"
#include "model/Nutrients.h"
#include "res/ResourceIds.h"
#include "tests/support/TestFiles.h"

#include <QComboBox>
#include <QDialog>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Closes the chart with OK on the nutrient at index.
void ChooseChartNutrient(FakeModalUi& ui, int index) {
    ui.AnswerDialog([index](QDialog& d) {
        d.show();
        d.findChild<QComboBox*>(QStringLiteral("nutrientCombo"))->setCurrentIndex(index);
        d.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        return d.result();
    });
    ASSERT_TRUE(RouteCommand(ID_VIEW_NUTRIENT_CHART));
}

TEST(ProfileFileTest, EverySettingIsWrittenUnderItsSectionAndKey) {
    StartedApp s({});
    ASSERT_TRUE(s.started);
    s.ui.AnswerColor(QColor(0x12, 0x34, 0x56));
    ASSERT_TRUE(RouteCommand(ID_OPTIONS_SCREEN_COLOR));
    ASSERT_TRUE(RouteCommand(ID_OPTIONS_LEFT_QUICK_INPUT));
    ASSERT_TRUE(RouteCommand(ID_OPTIONS_OUNCE_QUICK_INPUT));
    ChooseChartNutrient(s.ui, NUT_OMEGA3);
    const std::string day = std::filesystem::current_path().string() + "/profile-day.lpk";
    s.ui.AnswerSaveFile(QString::fromStdString(day));
    ASSERT_TRUE(RouteCommand(ID_FILE_SAVE_AS));
    // Changed again: each value stays where it was first written.
    ASSERT_TRUE(RouteCommand(ID_OPTIONS_LEFT_QUICK_INPUT));
    ASSERT_TRUE(RouteCommand(ID_OPTIONS_SERVING_QUICK_INPUT));
    s.ui.AnswerColor(QColor(255, 255, 0));
    ASSERT_TRUE(RouteCommand(ID_OPTIONS_SCREEN_COLOR));
    ChooseChartNutrient(s.ui, NUT_WEIGHT);

    EXPECT_EQ(testfiles::ReadFile(ProfilePath()), "[Color]\n"
                                                  "View HW=0\n"
                                                  "View LW=-1\n"
                                                  "\n"
                                                  "[Options]\n"
                                                  "Left Button QInput=1\n"
                                                  "Right Button=2\n"
                                                  "\n"
                                                  "[Chartivo]\n"
                                                  "Nutrient=0\n"
                                                  "\n"
                                                  "[Recent File List]\n"
                                                  "File1=" +
                                                      day + "\n");
}

} // namespace
