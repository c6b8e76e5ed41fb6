/*
 * Runs the application from start to exit around a single day: it opens the day by command, enters
 * foods in two meals through the window's controls, saves it through a faked dialog and compares
 * the file byte for byte. The commands go through RouteCommand, as the menu's would.
 */
#include "tests/view/DayWindows.h"

#include "app/TavApp.h"
#include "framework/CommandRouter.h"
#include "framework/MDIFrameWnd.h"
#include "framework/core/CommandIds.h"
#include "tests/support/FakeModalUi.h"
#include "view/ProgramState.h"

#include <QComboBox>
#include <QFile>

#include <gtest/gtest.h>

namespace {

constexpr int FINFISH = 0;
constexpr int FATS_AND_OILS = 7;
constexpr int VEGETABLES = 14;
constexpr int LUNCH = 2;

TEST(DayEndToEnd, ADayEnteredThroughTheWindowSavesAsItsFileBytes) {
    // The state is shared by the whole process, so what an earlier test left must be cleared
    // before the application starts.
    ResetProgramState();
    FakeModalUi ui;
    CTavApp app;
    app.SetCommandLine({"-e"}); // no notice, no day yet
    ASSERT_TRUE(app.InitInstance());
    ASSERT_TRUE(RouteCommand(ID_FILE_NEW));
    auto* view = app.m_pMainWnd->findChild<CTavView*>();
    ASSERT_NE(view, nullptr);
    ViewControls c(*view);

    c.Eat(GroupName(FINFISH), "Salmon, Atlantic", QStringLiteral("150"));
    c.Eat(GroupName(FATS_AND_OILS), "Butter", QStringLiteral("10"));
    c.Choose(c.mealCombo, LUNCH);
    c.Eat(GroupName(VEGETABLES), "Spinach, raw");
    // 150 + 10 + 100 = 260: the spinach, eaten without an amount, counts 100 grams, and the day's
    // total spans both meals.
    EXPECT_EQ(view->BandCellText(0, BAND_DAY_TOTAL), "260");

    const QString path = QStringLiteral("day.lpk");
    ui.AnswerSaveFile(path);
    ASSERT_TRUE(RouteCommand(ID_FILE_SAVE));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray expected = QByteArray::fromHex("0200"
                                                    "FFFF0000050043466F6F64"
                                                    "35009600"
                                                    "01809500"
                                                    "0A00"
                                                    "0000"
                                                    "0100"
                                                    "0180E9006400"
                                                    "0000"
                                                    "0000"
                                                    "0000");
    // fromHex skips characters that are not hex digits, so a slip in the literal would show as a
    // wrong length.
    EXPECT_EQ(expected.size(), 39);
    EXPECT_EQ(file.readAll().toHex(' '), expected.toHex(' '));
    EXPECT_FALSE(view->GetDocument()->IsModified());
    ASSERT_TRUE(RouteCommand(ID_FILE_CLOSE)); // saved: closes without asking
    app.ExitInstance();
}

} // namespace
