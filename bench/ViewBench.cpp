// The day window's editing actions on the largest day a file can hold (32764 entries, all
// in BREAKFAST, the worst case for the entry list), and on a day of 32000 personal foods
// of a 65000-line personal food file, each timed with the painting it causes; and the food
// browser over the most personal foods a file can give (65301). Runs on the offscreen
// platform in a fresh temporary folder with its own configuration folder, so that it reads
// no profile of the user's, with the window font the program sets at its start.
#include "app/TavApp.h"
#include "bench/BenchDays.h"
#include "framework/CommandRouter.h"
#include "framework/core/CommandIds.h"
#include "model/DayFile.h"
#include "model/FoodDatabase.h"
#include "model/NutrientInfo.h"
#include "model/TavDoc.h"
#include "model/UserFoodFile.h"
#include "res/ResourceIds.h"
#include "view/BitmapButton.h"
#include "view/FoodListBox.h"
#include "view/PersonalFoods.h"
#include "view/ProgramState.h"
#include "view/TavView.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

constexpr int LUNCH = 2;
constexpr unsigned PERSONAL_FILE_LINES = 65000;
constexpr std::size_t PERSONAL_ENTRIES = 32000;

// Every built-in food in turn, amounts from 1 g up.
CMeal LargeMeal(std::size_t entries) {
    CMeal meal;
    for (std::size_t i = 0; i < entries; ++i) {
        CFood food;
        food.m_nFood = static_cast<std::uint16_t>(i % NUM_BUILTIN_FOODS);
        food.m_nAmount = static_cast<std::uint16_t>(1 + i % 500);
        meal.push_back(food);
    }
    return meal;
}

// One maximised day window holding a large day.
class LargeDay {
public:
    explicit LargeDay(const DayMeals& meals) {
        doc.SetMeals(meals);
        main.setCentralWidget(area);
        main.resize(1024, 768);
        main.show();
        view = new CTavView;
        view->SetDocument(&doc);
        QMdiSubWindow* frame = area->addSubWindow(view);
        frame->showMaximized();
        QApplication::processEvents();
        view->OnInitialUpdate();
        Settle();
    }
    ~LargeDay() { delete view->parentWidget(); }

    template <class T> T* Find(const char* name) { return view->findChild<T*>(name); }
    // Runs the event loop until every pending repaint is done.
    static void Settle() { QApplication::processEvents(); }
    void ChooseMeal(int meal) {
        auto* combo = Find<QComboBox>("mealCombo");
        combo->setCurrentIndex(meal);
        emit combo->activated(meal);
    }
    void SelectEntry(int row) {
        Find<CFoodListBox>("entryList")->SetCurSel(row);
        emit Find<CFoodListBox>("entryList")->SelChange();
    }

    CTavDoc doc;
    QMainWindow main;
    QMdiArea* area = new QMdiArea;
    CTavView* view = nullptr;
};

// Made by the first benchmark of each kind, destroyed before the application.
std::unique_ptr<LargeDay> g_day;
std::unique_ptr<LargeDay> g_personalDay;

LargeDay& Day() {
    if (!g_day) {
        DayMeals meals;
        meals[0] = LargeMeal(MAX_DAY_ENTRIES);
        g_day = std::make_unique<LargeDay>(meals);
    }
    return *g_day;
}

// The personal entries name the foods of the file in turn, all in BREAKFAST.
DayMeals PersonalMeals() {
    return bench::PersonalDay(PERSONAL_ENTRIES, NUM_BUILTIN_FOODS, PERSONAL_FILE_LINES, true);
}

void OpenPersonalFile() {
    bench::WritePersonalFoodFile("userfood.txt", PERSONAL_FILE_LINES);
    theUserFoodFile.Open("userfood.txt");
}

LargeDay& PersonalDay() {
    if (!g_personalDay) {
        OpenPersonalFile();
        g_personalDay = std::make_unique<LargeDay>(PersonalMeals());
    }
    return *g_personalDay;
}

// The personal food file's reads and stamp looks per iteration.
class FileCalls {
public:
    explicit FileCalls(benchmark::State& state)
        : m_state(state), m_before(theUserFoodFile.Calls()) {}
    ~FileCalls() {
        const auto perIteration = [this](std::uint64_t n) {
            return static_cast<double>(n) / static_cast<double>(m_state.iterations());
        };
        m_state.counters["stamps"] = perIteration(theUserFoodFile.Calls().stamps - m_before.stamps);
        m_state.counters["reads"] = perIteration(theUserFoodFile.Calls().texts - m_before.texts);
    }

private:
    benchmark::State& m_state;
    CUserFoodFile::FileCalls m_before;
};

void Eat(benchmark::State& state, LargeDay& day) {
    auto* eat = day.Find<QPushButton>("eatButton");
    auto* erase = day.Find<QPushButton>("deleteButton");
    for (auto _ : state) {
        eat->click();
        LargeDay::Settle();
        state.PauseTiming();
        erase->click(); // the eaten entry is selected
        LargeDay::Settle();
        state.ResumeTiming();
    }
}

void BM_Eat(benchmark::State& state) {
    Eat(state, Day());
}
BENCHMARK(BM_Eat)->Unit(benchmark::kMillisecond);

void BM_AmountOk(benchmark::State& state) {
    LargeDay& day = Day();
    auto* amount = day.Find<QLineEdit>("amountEdit");
    auto* ok = day.Find<QPushButton>("amountOkButton");
    day.SelectEntry(MAX_DAY_ENTRIES / 2);
    int grams = 1;
    for (auto _ : state) {
        amount->setText(QString::number(grams++ % 500 + 1));
        ok->click();
        LargeDay::Settle();
    }
}
BENCHMARK(BM_AmountOk)->Unit(benchmark::kMillisecond);

void Delete(benchmark::State& state, LargeDay& day, int row) {
    auto* eat = day.Find<QPushButton>("eatButton");
    auto* erase = day.Find<QPushButton>("deleteButton");
    for (auto _ : state) {
        state.PauseTiming();
        day.SelectEntry(row);
        LargeDay::Settle();
        state.ResumeTiming();
        erase->click();
        LargeDay::Settle();
        state.PauseTiming();
        eat->click(); // back to the same size
        LargeDay::Settle();
        state.ResumeTiming();
    }
}
void BM_Delete(benchmark::State& state) {
    Delete(state, Day(), MAX_DAY_ENTRIES / 2);
}
BENCHMARK(BM_Delete)->Unit(benchmark::kMillisecond);

void ChangeToTheLargeMeal(benchmark::State& state, LargeDay& day) {
    for (auto _ : state) {
        state.PauseTiming();
        day.ChooseMeal(LUNCH);
        LargeDay::Settle();
        state.ResumeTiming();
        day.ChooseMeal(0);
        LargeDay::Settle();
    }
}
void BM_ChangeToTheLargeMeal(benchmark::State& state) {
    ChangeToTheLargeMeal(state, Day());
}
BENCHMARK(BM_ChangeToTheLargeMeal)->Unit(benchmark::kMillisecond);

void BM_PasteAThousandEntries(benchmark::State& state) {
    LargeDay& day = Day();
    theProgramState.theMealClipboard = LargeMeal(1000);
    day.ChooseMeal(0);
    for (auto _ : state) {
        day.view->OnCmdMsg(ID_EDIT_PASTE, nullptr);
        LargeDay::Settle();
        state.PauseTiming();
        const CMeal& meal = day.doc.Meals()[0]; // the pasted block stands first
        day.doc.Apply(dayedit::ReplaceMeal{0, CMeal(meal.begin() + 1000, meal.end())});
        state.ResumeTiming();
    }
    theProgramState.theMealClipboard.clear();
}
BENCHMARK(BM_PasteAThousandEntries)->Unit(benchmark::kMillisecond);

void BM_GlobalSearch(benchmark::State& state) {
    LargeDay& day = Day();
    day.view->OnCmdMsg(ID_OPTIONS_SEARCH_MODE, nullptr);
    day.Find<QLineEdit>("searchEdit")->setText(QStringLiteral("!oil"));
    auto* global = day.Find<CBitmapButton>("globalButton");
    for (auto _ : state) {
        global->click();
        LargeDay::Settle();
    }
    day.view->OnCmdMsg(ID_OPTIONS_GROUPS_MODE, nullptr);
}
BENCHMARK(BM_GlobalSearch)->Unit(benchmark::kMillisecond);

// The find's menu item chosen: every find scans all 32764 entries and shows the one it
// found in the refilled entry list of BREAKFAST.
void BM_FindLowest(benchmark::State& state) {
    LargeDay& day = Day();
    unsigned nutrient = 0;
    for (auto _ : state) {
        day.view->OnCommand(ID_FIND_NUTRIENT_FIRST + nutrient++ % NUM_RANKED_NUTRIENTS);
        LargeDay::Settle();
    }
}
BENCHMARK(BM_FindLowest)->Unit(benchmark::kMillisecond);

// The sort's menu item chosen on a search result that holds every built-in food.
void BM_SortAllFoods(benchmark::State& state) {
    LargeDay& day = Day();
    day.view->OnCmdMsg(ID_OPTIONS_SEARCH_MODE, nullptr);
    day.Find<QLineEdit>("searchEdit")->setText(QStringLiteral("!qqq"));
    day.Find<CBitmapButton>("globalButton")->click();
    LargeDay::Settle();
    unsigned nutrient = 0;
    for (auto _ : state) {
        day.view->OnCommand(ID_SORT_NUTRIENT_FIRST + nutrient++ % NUM_RANKED_NUTRIENTS);
        LargeDay::Settle();
    }
    state.counters["foods"] = static_cast<double>(day.Find<CFoodListBox>("foodList")->GetCount());
    day.view->OnCmdMsg(ID_OPTIONS_GROUPS_MODE, nullptr);
}
BENCHMARK(BM_SortAllFoods)->Unit(benchmark::kMillisecond);

// The same actions on the day of personal foods. Controls start their action themselves
// (RunGuarded); the find's menu item is chosen here directly, so its action start is too.
void BM_PersonalEat(benchmark::State& state) {
    LargeDay& day = PersonalDay();
    const FileCalls calls(state);
    Eat(state, day);
}
BENCHMARK(BM_PersonalEat)->Unit(benchmark::kMillisecond);

void BM_PersonalDelete(benchmark::State& state) {
    LargeDay& day = PersonalDay();
    const FileCalls calls(state);
    Delete(state, day, PERSONAL_ENTRIES / 2);
}
BENCHMARK(BM_PersonalDelete)->Unit(benchmark::kMillisecond);

void BM_PersonalChangeToTheLargeMeal(benchmark::State& state) {
    LargeDay& day = PersonalDay();
    const FileCalls calls(state);
    ChangeToTheLargeMeal(state, day);
}
BENCHMARK(BM_PersonalChangeToTheLargeMeal)->Unit(benchmark::kMillisecond);

void BM_PersonalFindLowest(benchmark::State& state) {
    LargeDay& day = PersonalDay();
    const FileCalls calls(state);
    unsigned nutrient = 0;
    for (auto _ : state) {
        StartUserAction();
        day.view->OnCommand(ID_FIND_NUTRIENT_FIRST + nutrient++ % 4);
        LargeDay::Settle();
    }
}
BENCHMARK(BM_PersonalFindLowest)->Unit(benchmark::kMillisecond);

// Opening the day as File > Open does once the file is read: the action's start, the
// window, its initial update and first painting. Each time the file was just opened and
// none of its entries parsed yet, as for the first day after start-up or after an edit.
void OpenDayEachTime(benchmark::State& state, const DayMeals& meals, const char* foodFile) {
    for (auto _ : state) {
        state.PauseTiming();
        theUserFoodFile.Open(foodFile);
        state.ResumeTiming();
        StartUserAction();
        auto day = std::make_unique<LargeDay>(meals);
        state.PauseTiming();
        day.reset();
        state.ResumeTiming();
    }
}

void BM_PersonalOpenDay(benchmark::State& state) {
    PersonalDay();
    OpenDayEachTime(state, PersonalMeals(), "userfood.txt");
}
BENCHMARK(BM_PersonalOpenDay)->Unit(benchmark::kMillisecond);

// A personal food file of as many foods as a day can name, with names of 10 to 90
// characters, about a third of them too long for one line of the food list.
class PersonalFoodFile {
public:
    PersonalFoodFile() {
        const char* const words[] = {"beef",
                                     "chuck",
                                     "blade roast",
                                     "separable lean and fat",
                                     "trimmed to 1/8 fat",
                                     "all grades",
                                     "cooked",
                                     "braised",
                                     "cheese",
                                     "cheddar",
                                     "raw",
                                     "canned in oil",
                                     "drained"};
        std::ofstream out(FILE_NAME, std::ios::binary | std::ios::trunc);
        for (std::size_t i = 0; i < MAX_USER_FOODS; ++i) {
            std::string name = "Food " + std::to_string(i);
            for (std::size_t w = 0; w < 1 + i % 9; ++w)
                name += ", " + std::string(words[(i * 7 + w * 3) % std::size(words)]);
            out << '"' << name.substr(0, 90) << "\"," << 50 + i % 200 << "," << i % 300 << ","
                << i % 100 << "," << i % 30 << "," << i % 500 << "\n";
        }
        out.close();
        theUserFoodFile.Open(FILE_NAME);
    }
    ~PersonalFoodFile() {
        theUserFoodFile.Close();
        std::remove(FILE_NAME);
    }
    static constexpr const char* FILE_NAME = "userfood.txt";
};

// A day window opened with the personal food file, so that its chooser offers the foods.
struct PersonalFoodsDay {
    PersonalFoodFile file;
    LargeDay day{DayMeals{}};
};

std::unique_ptr<PersonalFoodsDay> g_personal;

PersonalFoodsDay& Personal(benchmark::State& state) {
    if (!g_personal)
        g_personal = std::make_unique<PersonalFoodsDay>();
    if (theUserFoodFile.GetCount() != MAX_USER_FOODS)
        state.SkipWithError("personal food file not counted");
    return *g_personal;
}

// The personal foods read as the food browser lists them.
void BM_ListPersonalFoods(benchmark::State& state) {
    Personal(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(PersonalFoodItems());
    state.counters["foods"] = static_cast<double>(PersonalFoodItems().size());
}
BENCHMARK(BM_ListPersonalFoods)->Unit(benchmark::kMillisecond);

// PERSONAL FOODS chosen in the group chooser: the list filled, its first items laid out
// and painted.
void BM_FillPersonalFoods(benchmark::State& state) {
    LargeDay& day = Personal(state).day;
    auto* combo = day.Find<QComboBox>("groupCombo");
    const auto choose = [combo](int group) {
        combo->setCurrentIndex(group);
        emit combo->activated(group);
        LargeDay::Settle();
    };
    for (auto _ : state) {
        choose(NUM_FOOD_GROUPS);
        state.PauseTiming();
        choose(0);
        state.ResumeTiming();
    }
    state.counters["foods"] = static_cast<double>(PersonalFoodItems().size());
}
BENCHMARK(BM_FillPersonalFoods)->Unit(benchmark::kMillisecond);

// The food list's part of that fill: the items, already read, given to the list, its
// first items laid out and painted.
void BM_FillFoodListWithPersonalItems(benchmark::State& state) {
    LargeDay& day = Personal(state).day;
    auto* list = day.Find<CFoodListBox>("foodList");
    const CFoodListItems foods = PersonalFoodItems();
    const std::vector<std::string_view> items = foods.Views();
    const std::vector<std::string_view> one = {items.front()};
    for (auto _ : state) {
        list->SetStrings(items);
        list->SetCurSel(0);
        LargeDay::Settle();
        state.PauseTiming();
        list->SetStrings(one);
        LargeDay::Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FillFoodListWithPersonalItems)->Unit(benchmark::kMillisecond);

// The same list given to a new food list, which has measured none of its items yet: the
// time until the last item is laid out. The list shows and scrolls meanwhile, as its
// layout goes on in batches between the events.
void BM_LayOutPersonalFoodsInANewList(benchmark::State& state) {
    LargeDay& day = Personal(state).day;
    const CFoodListItems foods = PersonalFoodItems();
    const std::vector<std::string_view> items = foods.Views();
    const QRect geometry = day.Find<CFoodListBox>("foodList")->geometry();
    for (auto _ : state) {
        state.PauseTiming();
        auto list = std::make_unique<CFoodListBox>(day.view);
        list->setGeometry(geometry);
        list->LayOutInBatches();
        list->show();
        LargeDay::Settle();
        state.ResumeTiming();
        list->SetStrings(items);
        const QModelIndex last = list->model()->index(list->GetCount() - 1, 0);
        while (!list->visualRect(last).isValid())
            LargeDay::Settle();
    }
}
BENCHMARK(BM_LayOutPersonalFoodsInANewList)->Unit(benchmark::kMillisecond)->Iterations(3);

// A global search that tests all 234 + 65301 foods and lists all but a few.
void BM_GlobalSearchPersonalFoods(benchmark::State& state) {
    LargeDay& day = Personal(state).day;
    day.view->OnCmdMsg(ID_OPTIONS_SEARCH_MODE, nullptr);
    day.Find<QLineEdit>("searchEdit")->setText(QStringLiteral("!oil"));
    auto* global = day.Find<CBitmapButton>("globalButton");
    for (auto _ : state) {
        global->click();
        LargeDay::Settle();
    }
    state.counters["listed"] = static_cast<double>(day.Find<CFoodListBox>("foodList")->GetCount());
    day.view->OnCmdMsg(ID_OPTIONS_GROUPS_MODE, nullptr);
}
BENCHMARK(BM_GlobalSearchPersonalFoods)->Unit(benchmark::kMillisecond);

// Opening a day as BM_PersonalOpenDay does, its 32,000 entries naming the foods of the file
// above in turn, so that many of them wrap in the entry list: each of those is measured by
// the text layout, which the one-line names of BM_PersonalOpenDay never need.
void BM_PersonalOpenDayOfLongNames(benchmark::State& state) {
    Personal(state);
    OpenDayEachTime(state,
                    bench::PersonalDay(PERSONAL_ENTRIES, NUM_BUILTIN_FOODS, MAX_USER_FOODS, true),
                    PersonalFoodFile::FILE_NAME);
}
BENCHMARK(BM_PersonalOpenDayOfLongNames)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    std::string folder =
        (std::filesystem::temp_directory_path() / "tav-view-bench-XXXXXX").string();
    if (!mkdtemp(folder.data()) || chdir(folder.c_str()) != 0) {
        std::perror("tav_view_bench: temporary folder");
        return 2;
    }
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    setenv("HOME", folder.c_str(), 1);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the program does: its texts are set letter by letter, and the personal food file
    // is checked once per action.
    CTavApp::UsePlainText();
    SetUserActionStart([] { theUserFoodFile.CheckForChanges(); });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_personal.reset();
    g_day.reset();
    g_personalDay.reset();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return 0;
}
