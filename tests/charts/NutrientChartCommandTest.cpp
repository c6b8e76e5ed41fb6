#include "tests/support/FakeModalUi.h"
#include "tests/view/DayWindows.h"

#include "charts/MealChartDlg.h"
#include "framework/CommandRouter.h"
#include "framework/GraphControl.h"
#include "framework/core/Profile.h"
#include "res/ResourceIds.h"

#include <QComboBox>
#include <QFile>
#include <QPrinter>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

constexpr std::uint16_t SALMON = 53;

TEST(NutrientChartCommandTest, ShowsTheActiveDaysMealsAndChangesNothing) {
    ASSERT_TRUE(DeleteProfileKey("Chartivo", "Nutrient"));
    FakeModalUi ui;
    DayWindows windows;
    std::array<CMeal, NUM_MEALS> meals;
    meals[2] = {{SALMON, 200}};
    windows.Open();
    CTavView& view = windows.Open(meals);
    const CNutrients lunch = view.MealTotal(2);
    ASSERT_GT(lunch[NUT_TOTAL_FAT], 0);

    ui.AnswerDialog([&](QDialog& d) {
        EXPECT_EQ(d.parentWidget(), nullptr);
        auto& dlg = static_cast<CMealChartDlg&>(d);
        dlg.show();
        auto* list = dlg.findChild<QComboBox*>(QStringLiteral("nutrientCombo"));
        EXPECT_EQ(list->currentText(), "Total fat");
        list->setCurrentIndex(NUT_WEIGHT);
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(RouteCommand(ID_VIEW_NUTRIENT_CHART));
    ASSERT_EQ(ui.Calls().size(), 1u);
    EXPECT_EQ(ui.Calls()[0].className, "CMealChartDlg");
    EXPECT_EQ(ui.Calls()[0].title, "Chartivo");
    EXPECT_FALSE(windows.Doc(1).IsModified());
    EXPECT_EQ(view.MealTotal(2), lunch);
}

TEST(NutrientChartCommandTest, PrintsTheChartToTheApplicationsPrinter) {
    FakeModalUi ui;
    DayWindows windows;
    std::array<CMeal, NUM_MEALS> meals;
    meals[0] = {{SALMON, 100}};
    meals[4] = {{SALMON, 300}};
    windows.Open(meals);
    QPrinter& printer = CWinApp::Instance()->GetPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("chart.pdf"));

    ui.AnswerDialog([&](QDialog& d) {
        d.show();
        d.findChild<QPushButton*>(QStringLiteral("printButton"))->click();
        return int(QDialog::Rejected);
    });
    ui.AnswerPrint(true);
    EXPECT_TRUE(RouteCommand(ID_VIEW_NUTRIENT_CHART));
    EXPECT_EQ(ui.CallKinds(), std::vector({FakeModalUi::Kind::Dialog, FakeModalUi::Kind::Print}));
    QFile pdf(QStringLiteral("chart.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1);
}

TEST(NutrientChartCommandTest, APrinterThatWillNotStartIsSaid) {
    FakeModalUi ui;
    DayWindows windows;
    windows.Open();
    QPrinter& printer = CWinApp::Instance()->GetPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("no-such-folder/chart.pdf"));

    ui.AnswerDialog([&](QDialog& d) {
        d.show();
        d.findChild<QPushButton*>(QStringLiteral("printButton"))->click();
        return int(QDialog::Rejected);
    });
    ui.AnswerPrint(true);
    ui.AnswerMessageBox(MsgResult::Ok);
    EXPECT_TRUE(RouteCommand(ID_VIEW_NUTRIENT_CHART));
    EXPECT_EQ(ui.MessageTexts(),
              std::vector<QString>{QStringLiteral("Failed to start print job.")});
}

} // namespace
