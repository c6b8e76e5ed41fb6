#pragma once

#include "model/TavDoc.h"
#include "view/FoodListBox.h"
#include "view/TavView.h"

#include <QMainWindow>

#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QMdiArea;
class QPushButton;
class CBitmapButton;

// A main window of the given size with a menu bar and an MDI area, in which each day
// opens in a child window as the program opens it: maximised when it is the first,
// then given its initial update.
class DayWindows {
public:
    explicit DayWindows(QSize size = {1024, 768});
    ~DayWindows();

    CTavView& Open(const std::array<CMeal, NUM_MEALS>& meals = {});
    CTavView& View(int i) { return *m_views.at(i); }
    CTavDoc& Doc(int i) { return *m_docs.at(i); }
    QMainWindow& Main() { return m_main; }
    QMdiArea& Area() { return *m_area; }

private:
    QMainWindow m_main;
    QMdiArea* m_area;
    std::vector<std::unique_ptr<CTavDoc>> m_docs;
    std::vector<CTavView*> m_views;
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
