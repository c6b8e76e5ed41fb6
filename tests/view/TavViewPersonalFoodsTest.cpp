/*
 * Checks how foods from the user's own text file appear beside the built-in ones: in the group
 * chooser, the food and entry lists, sorting, the find command and both searches. The fixture
 * writes the file, opens it through the global food file object, and only then do tests open day
 * windows, so a view finds the foods when it fills its chooser. Personal foods are known by
 * numbers that follow their order in the file. The sample names mix UTF-8 and Latin-1, and both
 * have to be shown and searched as the same letters. The last test rewrites the file while a view
 * is open.
 */
#include "tests/support/FakeModalUi.h"
#include "tests/view/DayWindows.h"

#include "model/FoodDatabase.h"
#include "model/UserFoodFile.h"
#include "res/QStringTable.h"
#include "res/ResourceIds.h"
#include "view/BitmapButton.h"
#include "view/FoodListText.h"
#include "view/ValuePopup.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

constexpr const char* PERSONAL_FILE = "userfood.txt";
constexpr int VEGETABLES = 14;
// Personal foods are numbered from 234 in file order, so the fifth line is 234 + 4 = 238.
constexpr unsigned OAT_BRAN = 234;
constexpr unsigned TROUT = 235;
constexpr unsigned FISH_CAKE = 238;

// Five foods: a name with a bracket in it, one written as UTF-8 and one by an older
// editor, in Latin-1.
constexpr const char* FIVE_FOODS = "\"Oat bran\",100,64,12\n"
                                   "\"Trout [smoked]\",150,66,11,10,58\n"
                                   "\"Cr\xc3\xa8me br\xc3\xbbl\xc3\xa9"
                                   "e\",100,250,150,2,200\n"
                                   "\"Cr\xe8me fra\xee"
                                   "che\",100,300,200,1,100\n"
                                   "\"Fish cake\",100,90,20,5,40\n";

// The items of the five foods in file order, and what the list shows of them.
const std::vector<std::string> FIVE_ITEMS = {"234;Oat bran", "235;Trout [smoked]",
                                             "236;Cr\xc3\xa8me br\xc3\xbbl\xc3\xa9"
                                             "e",
                                             "237;Cr\xe8me fra\xee"
                                             "che",
                                             "238;Fish cake"};
// The two spellings of the same accented letter, two bytes in UTF-8 and one in Latin-1, are
// expected as one and the same character here.
const std::vector<QString> FIVE_SHOWN = {
    QStringLiteral("- Oat bran"), QStringLiteral("- Trout [smoked]"),
    QStringLiteral("- Cr\u00e8me br\u00fbl\u00e9e"), QStringLiteral("- Cr\u00e8me fra\u00eeche"),
    QStringLiteral("- Fish cake")};

// The raw items with their food numbers, which tell foods apart even where the shown text would
// not.
std::vector<std::string> Strings(const CFoodListBox* list) {
    std::vector<std::string> items;
    for (int i = 0; i < list->GetCount(); ++i)
        items.push_back(list->GetText(i));
    return items;
}

// Reads the model's display text, after decoding and without the number.
std::vector<QString> Shown(const CFoodListBox* list) {
    std::vector<QString> shown;
    for (int i = 0; i < list->GetCount(); ++i)
        shown.push_back(list->model()->index(i, 0).data().toString());
    return shown;
}

// The food list items of the built-in foods whose lower-case names pass the test.
template <class Pred> std::vector<std::string> BuiltinFoods(Pred pred) {
    std::vector<std::string> foods;
    for (unsigned food = 0; food < NUM_BUILTIN_FOODS; ++food) {
        // The name begins after the semicolon: "0;Anchovy, European " is tested as "anchovy,
        // european ", but the whole item is returned.
        const std::string item = FoodListString(food);
        if (pred(QString::fromStdString(item.substr(item.find(';') + 1)).toLower()))
            foods.push_back(item);
    }
    return foods;
}

QString PersonalGroup() {
    return res::LoadQString(IDS_PERSONAL_GROUP);
}

class PersonalFoods : public ::testing::Test {
protected:
    explicit PersonalFoods(const char* file = FIVE_FOODS) {
        // The stream is a temporary that is destroyed at the end of the statement, which writes
        // out and closes the file before it is opened for reading. Binary mode keeps the bytes and
        // line ends as given.
        std::ofstream(PERSONAL_FILE, std::ios::binary) << file;
        theUserFoodFile.Open(PERSONAL_FILE);
    }
    ~PersonalFoods() override {
        // The food file object is global, so it is closed here to keep these foods out of the next
        // test. This body runs before the members are destroyed, while the windows are still open.
        theUserFoodFile.Close();
        std::remove(PERSONAL_FILE);
    }

    ViewControls& Open(const std::array<CMeal, NUM_MEALS>& meals = {}) {
        // Each set of controls has its own allocation, so the returned reference stays valid when
        // a later call makes the vector grow.
        m_controls.emplace_back(std::make_unique<ViewControls>(windows.Open(meals)));
        return *m_controls.back();
    }
    void ChoosePersonal(ViewControls& c) { c.ChooseText(c.groupCombo, PersonalGroup()); }
    // The test's keys cannot type every letter: the text is put in as an input method does.
    static void Search(ViewControls& c, CBitmapButton* button, const QString& text) {
        c.view.OnCmdMsg(ID_OPTIONS_SEARCH_MODE, nullptr);
        // setText replaces the old text, so repeated searches do not add up.
        c.searchEdit->setText(text);
        c.Click(button);
    }
    static void GlobalSearch(ViewControls& c, const QString& text) {
        Search(c, c.globalButton, text);
    }

    FakeModalUi ui;
    DayWindows windows;

private:
    // Declared after windows and therefore destroyed before it, while the views still exist.
    std::vector<std::unique_ptr<ViewControls>> m_controls;
};

class NoPersonalFoods : public PersonalFoods {
protected:
    NoPersonalFoods() : PersonalFoods("") {}
};

TEST_F(NoPersonalFoods, TheChooserOffersTheFifteenGroupsOnly) {
    ViewControls& c = Open();
    EXPECT_EQ(c.groupCombo->count(), NUM_FOOD_GROUPS);
    EXPECT_EQ(c.groupCombo->findText(PersonalGroup()), -1);
    // Reversing must bring the last built-in group to the front, without an empty personal group
    // before it.
    c.Click(c.reverseButton);
    EXPECT_EQ(c.groupCombo->count(), NUM_FOOD_GROUPS);
    EXPECT_EQ(c.groupCombo->itemText(0), GroupName(VEGETABLES));
}

TEST_F(PersonalFoods, TheLastGroupListsThemInFileOrderWithTheirWholeNames) {
    ViewControls& c = Open();
    // One more than the built-in groups; the personal group's index is therefore NUM_FOOD_GROUPS
    // itself.
    ASSERT_EQ(c.groupCombo->count(), NUM_FOOD_GROUPS + 1);
    EXPECT_EQ(c.groupCombo->itemText(NUM_FOOD_GROUPS), QStringLiteral("PERSONAL FOODS"));
    EXPECT_EQ(c.groupCombo->itemText(VEGETABLES), GroupName(VEGETABLES));
    c.Choose(c.groupCombo, NUM_FOOD_GROUPS);
    EXPECT_EQ(Strings(c.foodList), FIVE_ITEMS);
    // No basis follows a personal name, and a bracket of its own stays: UTF-8 names show
    // as UTF-8, names that are not UTF-8 as Latin-1.
    EXPECT_EQ(Shown(c.foodList), FIVE_SHOWN);
    EXPECT_EQ(c.foodList->GetCurSel(), 0);
}

TEST_F(PersonalFoods, ReverseOrderPutsThemFirstAndKeepsTheirFileOrder) {
    ViewControls& c = Open();
    c.view.OnCmdMsg(ID_OPTIONS_REVERSE_GROUPS, nullptr);
    // The whole chooser is turned round: the personal group moves from index 15 to 0, vegetables
    // from 14 to 1 and group 0 to 15. The foods within the personal group keep their order.
    ASSERT_EQ(c.groupCombo->count(), NUM_FOOD_GROUPS + 1);
    EXPECT_EQ(c.groupCombo->itemText(0), PersonalGroup());
    EXPECT_EQ(c.groupCombo->itemText(1), GroupName(VEGETABLES));
    EXPECT_EQ(c.groupCombo->itemText(NUM_FOOD_GROUPS), GroupName(0));
    EXPECT_EQ(c.groupCombo->currentIndex(), 0);
    EXPECT_EQ(Strings(c.foodList), FIVE_ITEMS);

    // Checks that the moved positions also lead to the right foods, not just to the right names.
    c.Choose(c.groupCombo, 1);
    EXPECT_EQ(ViewControls::Texts(c.foodList).front(), "- Beans, Navy, sprouted, cooked ");
    c.Choose(c.groupCombo, NUM_FOOD_GROUPS);
    EXPECT_EQ(ViewControls::Texts(c.foodList).front(), "- Anchovy, European ");

    c.Click(c.normalButton);
    EXPECT_EQ(c.groupCombo->itemText(NUM_FOOD_GROUPS), PersonalGroup());
    EXPECT_EQ(c.groupCombo->itemText(0), GroupName(0));
}

TEST_F(PersonalFoods, APersonalFoodIsEatenByTheButtonAndByADoubleClick) {
    ViewControls& c = Open();
    ChoosePersonal(c);
    c.ClickItem(c.foodList, 1);
    c.Click(c.eatButton);
    c.DoubleClickItem(c.foodList, 3);
    const CMeal& meal = windows.Doc(0).Meals()[0];
    ASSERT_EQ(meal.size(), 2u);
    // Row 1 of the list is food 234 + 1 and row 3, eaten by the double click, is 234 + 3.
    EXPECT_EQ(meal[0].m_nFood, TROUT);
    EXPECT_EQ(meal[1].m_nFood, 237u);
    EXPECT_EQ(Strings(c.entryList), (std::vector<std::string>{FIVE_ITEMS[1], FIVE_ITEMS[3]}));
    EXPECT_EQ(ViewControls::Texts(c.entryList).front(), "- Trout [smoked]");
}

TEST_F(PersonalFoods, TheFindSelectsAnEatenPersonalFood) {
    ViewControls& c = Open();
    ChoosePersonal(c);
    c.ClickItem(c.foodList, 0);
    c.Click(c.eatButton);
    c.ClickItem(c.foodList, 4);
    c.Click(c.eatButton);
    // Selects the oat bran first, so that the find has to move the selection to get to row 1.
    c.ClickItem(c.entryList, 0);
    ui.AnswerPopup(QStringLiteral("Cholesterol"));
    c.view.OnCmdMsg(ID_FIND_HIGHEST, nullptr);
    // Fish cake, 40 mg in its 100 g; oat bran has none.
    EXPECT_EQ(c.entryList->GetCurSel(), 1);
    EXPECT_EQ(windows.Doc(0).Meals()[0][1].m_nFood, FISH_CAKE);
}

TEST_F(PersonalFoods, SortingKeepsTheirWholeNamesAndShowsTheirValues) {
    ViewControls& c = Open();
    ChoosePersonal(c);
    ui.AnswerPopup(QStringLiteral("Total fat"));
    c.Click(c.sortDownButton);
    // Per 100 g: 300, 250, 90, 64 and the trout's 66 in 150 g, 44.
    EXPECT_EQ(Strings(c.foodList),
              (std::vector<std::string>{FIVE_ITEMS[3], FIVE_ITEMS[2], FIVE_ITEMS[4], FIVE_ITEMS[0],
                                        FIVE_ITEMS[1]}));
    // The last row is the trout. Its popup shows the converted value that the sort used, 66 * 100
    // / 150 = 44, not the 66 in the file.
    c.ClickItem(c.foodList, 4);
    const auto* popup = c.view.findChild<CValuePopup*>();
    ASSERT_TRUE(popup && popup->isVisible());
    EXPECT_EQ(popup->Lines(), (QStringList{"Total fat:", "44 dg"}));
}

TEST_F(PersonalFoods, TheLocalSearchFiltersThemInAnyCase) {
    ViewControls& c = Open();
    ChoosePersonal(c);
    // The typed capital has to match the small letter in both names, whichever encoding the file
    // used.
    Search(c, c.localButton, QStringLiteral("CR\u00c8ME"));
    EXPECT_EQ(Strings(c.foodList), (std::vector<std::string>{FIVE_ITEMS[2], FIVE_ITEMS[3]}));
    EXPECT_EQ(c.foodList->GetCurSel(), 0);
}

TEST_F(PersonalFoods, TheGlobalSearchTestsThemAfterTheBuiltInFoods) {
    struct Case {
        const char* typed;
        std::vector<std::string> builtin;
        std::vector<std::string> personal;
    };
    // A leading "!" turns the search round, so the expected foods are those whose names lack the
    // word.
    const auto without = [](const char* word) {
        return BuiltinFoods(
            [word](const QString& name) { return !name.contains(QString::fromUtf8(word)); });
    };
    // The expected lists are built from the food table itself. Brackets in the search text are
    // plain characters, and an accented letter matches in either case.
    const Case cases[] = {
        {"FISH",
         BuiltinFoods([](const QString& name) { return name.contains(QLatin1String("fish")); }),
         {FIVE_ITEMS[4]}},
        {"!fish", without("fish"), {FIVE_ITEMS[0], FIVE_ITEMS[1], FIVE_ITEMS[2], FIVE_ITEMS[3]}},
        // Written as UTF-8 or as Latin-1, the same name.
        {"cr\u00e8me", {}, {FIVE_ITEMS[2], FIVE_ITEMS[3]}},
        {"!\u00c8", without("\u00e8"), {FIVE_ITEMS[0], FIVE_ITEMS[1], FIVE_ITEMS[4]}},
        {"[smoked]", {}, {FIVE_ITEMS[1]}},
    };
    ViewControls& c = Open();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        // The result is one list with the built-in hits first, each part in the order of its food
        // numbers.
        std::vector<std::string> expected = k.builtin;
        expected.insert(expected.end(), k.personal.begin(), k.personal.end());
        GlobalSearch(c, QString::fromUtf8(k.typed));
        EXPECT_EQ(Strings(c.foodList), expected);
        EXPECT_EQ(c.foodList->GetCurSel(), 0);
    }
    // Each search found something, so no message about an empty result may have come up.
    EXPECT_TRUE(ui.Calls().empty());
}

TEST_F(PersonalFoods, TheGlobalSearchFillsTheListInOneChange) {
    ViewControls& c = Open();
    // The spies are attached before the search. One reset and no inserted rows mean that the list
    // was replaced as a whole, not filled row by row.
    QSignalSpy resets(c.foodList->model(), &QAbstractItemModel::modelReset);
    QSignalSpy inserts(c.foodList->model(), &QAbstractItemModel::rowsInserted);
    // No name contains "qqq", so the negated search finds the built-in foods and the five personal
    // ones.
    GlobalSearch(c, QStringLiteral("!qqq"));
    EXPECT_EQ(c.foodList->GetCount(), static_cast<int>(NUM_BUILTIN_FOODS + 5));
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(inserts.count(), 0);
}

// Food 239 is past the file's five entries: a day may name it, but no list offers it.
// Nor does any list offer the entries that the file lost after it was counted.
TEST_F(PersonalFoods, DeletedFoodsAreNeverListed) {
    std::array<CMeal, NUM_MEALS> meals;
    // The file's foods end at 238, so 239 would be a sixth one.
    meals[0] = CMeal{{239, 100}};
    ViewControls& c = Open(meals);
    EXPECT_EQ(ViewControls::Texts(c.entryList).front(),
              "- Food has been deleted from personal database!");
    ui.AnswerMessageBox(MsgResult::Ok);
    // The word stands in the notice shown for the missing food. Finding nothing proves that the
    // search does not take that notice for a name.
    GlobalSearch(c, QStringLiteral("deleted"));
    EXPECT_EQ(c.foodList->GetCount(), 0);
    EXPECT_EQ(ui.MessageTexts(), (std::vector<QString>{QStringLiteral("No entry found!")}));

    // Cuts the file down to two foods while the view is open; the names and numbers for 236 to 238
    // are gone from it.
    std::ofstream(PERSONAL_FILE, std::ios::binary | std::ios::trunc) << "\"Oat bran\",100,64,12\n"
                                                                     << "\"Trout\",150,66\n";
    // The program's next action finds the change (the harness has no CTavApp to check at
    // each action).
    theUserFoodFile.CheckForChanges();
    GlobalSearch(c, QStringLiteral("!qqq"));
    // The last item is now the second personal food, under its new name, and the count has dropped
    // from five extra foods to two.
    EXPECT_EQ(Strings(c.foodList).back(), "235;Trout");
    EXPECT_EQ(c.foodList->GetCount(), static_cast<int>(NUM_BUILTIN_FOODS + 2));
    // The group chooser belongs to groups mode, so the view goes back to it before the personal
    // group is chosen.
    c.view.OnCmdMsg(ID_OPTIONS_GROUPS_MODE, nullptr);
    ChoosePersonal(c);
    EXPECT_EQ(Strings(c.foodList), (std::vector<std::string>{"234;Oat bran", "235;Trout"}));
}

} // namespace
