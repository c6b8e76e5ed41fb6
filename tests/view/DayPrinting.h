#pragma once

#include "tests/support/DayHarness.h"
#include "tests/support/FakeModalUi.h"
#include "tests/support/PdfInfo.h"

#include "framework/PrintInfo.h"
#include "framework/WinApp.h"
#include "model/Food.h"
#include "view/TavView.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

// Days printed from their windows into PDF files through File > Print, with the print
// dialog answered by the fake and the files read back with pdfinfo and pdftotext.

inline constexpr int BREAKFAST = 0;
inline constexpr int LUNCH = 2;
inline constexpr int DINNER = 4;
// The caution line as PageText gives it, with its two blanks made one.
inline const QString CAUTION =
    QStringLiteral("IMPORTANT: Before adopting any diet, please obtain your doctor's approval.");

// The application with seams for a printer that gives no defaults or no device context.
class CPrinterApp : public CWinApp {
public:
    bool noDefaults = false;
    bool noResolution = false;

    QPrinter* GetPrinterDeviceDefaults() override;
    std::optional<PrinterResolution> GetPrinterResolution(QPrinter& printer) override;
};

// A day window whose job is cancelled from the cancel dialog while page cancelOnPage
// goes out; cancelled tells whether the dialog was there to be cancelled.
class CCancellingView : public CTavView {
public:
    static inline unsigned cancelOnPage = 0;
    static inline bool cancelled = false;

    void OnPrint(QPainter* pDC, CPrintInfo* pInfo) override;
};

// The text of one page in its layout, its runs of blanks and line ends made single blanks.
QString PageText(const QString& path, int page);
// Every page with its size and every word on it with its box, in points, as pdftotext
// -bbox gives them: what two PDFs must share to print the same.
QString PageWords(const QString& path);
// The names of the fonts the PDF embeds, as pdffonts lists them.
QStringList PdfFonts(const QString& path);
// count entries of food, of 100 g, 101 g, ...
CMeal Entries(int count, std::uint16_t food = 12);

// Each test begins as a run does (ResetProgramState): its first job makes the default font.
class DayPrinting : public ::testing::Test {
public:
    DayPrinting();
    CTavView& Open(const std::array<CMeal, NUM_MEALS>& meals);
    // File > Print of the active day into path, as the print dialog confirmed it.
    void Print(const QString& path);
    void ChoosePrinterFont(CTavView& view);

    FakeModalUi ui;
    CPrinterApp app;
    DayHarness days{app, [] { return new CCancellingView; }};
};
