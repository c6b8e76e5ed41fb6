#pragma once

#include "framework/WinApp.h"
#include "model/TavDoc.h"
#include "tests/support/DayHarness.h"
#include "view/FoodListBox.h"
#include "view/TavView.h"

#include <QMainWindow>

#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QMdiArea;
class QPushButton;
class CBitmapButton;

// A main frame of the given size with a menu bar, in which each day opens in a child
// window through the program's document template: maximised when it is the first, then
// given its initial update. It begins as a run does (ResetProgramState): its first day
// lays out the windows, and the meal clipboard is empty.
class DayWindows {
public:
    explicit DayWindows(QSize size = {1024, 768});

    CTavView& Open(const std::array<CMeal, NUM_MEALS>& meals = {});
    // The open days in the order they were opened.
    CTavView& View(int i);
    CTavDoc& Doc(int i);
    QMainWindow& Main();
    QMdiArea& Area();

private:
    CWinApp m_app;
    DayHarness m_days;
};

// The view's controls, by their object names.
struct ViewControls {
    explicit ViewControls(CTavView& view);

    CTavView& view;
    QComboBox* mealCombo;
    QComboBox* groupCombo;
    CFoodListBox* entryList;
    CFoodListBox* foodList;
    QPushButton* deleteButton;
    QLineEdit* searchEdit;
    QPushButton* eatButton;
    QLineEdit* amountEdit;
    QPushButton* amountOkButton;
    CBitmapButton* globalButton;
    CBitmapButton* localButton;
    CBitmapButton* normalButton;
    CBitmapButton* reverseButton;
    CBitmapButton* sortUpButton;
    CBitmapButton* sortDownButton;

    // What a person does, through mouse and keyboard events.
    void Choose(QComboBox* combo, int index);
    void ChooseText(QComboBox* combo, const QString& text);
    void ClickItem(CFoodListBox* list, int row);
    void DoubleClickItem(CFoodListBox* list, int row);
    void Click(QWidget* button);
    void TypeAmount(const QString& text); // replaces the amount field's text
    void TypeSearch(const QString& text); // replaces the search field's text
    // Chooses the group, clicks the food and "I &Eat".
    void Eat(const QString& group, const std::string& food);
    // Eats the food and confirms the amount.
    void Eat(const QString& group, const std::string& food, const QString& amount);

    // The row of the first item whose text contains `text`, or -1.
    static int FindItem(const CFoodListBox* list, const std::string& text);
    // What the list shows of every item.
    static std::vector<std::string> Texts(const CFoodListBox* list);
};

// The group chooser's text of group g (0 FINFISH ... 14 VEGETABLES).
QString GroupName(int g);
