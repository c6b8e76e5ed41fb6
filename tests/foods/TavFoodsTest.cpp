// Runs the real tav-foods on a small data set in FoodData Central's layout and reads what it
// wrote back through the personal food file's own reader.

#include "model/UserFoodFile.h"
#include "tests/model/NutrientValues.h"
#include "tests/report/ReportRun.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

using testfiles::ReadFile;

namespace fs = std::filesystem;

// Tests change only copies of this folder, made by SetUp and by the bad-input test for each of its
// cases, so a test may overwrite or delete anything under its own "data".
const std::string kFixture = std::string(TAV_TEST_DATA_DIR) + "/fooddata";

// What the fixture's eight foods become, in the order of food.csv: the sample of hummus
// is no food, the quotes of the cheese became apostrophes, the salmon's line end a blank,
// and the two long beef names were cut to fit their lines, each with its FDC number.
const std::string kImported =
    "\"Butter, salted\",100,811,514,3,215\n"
    "\"Fish oil, salmon\",100,1000,199,353,485\n"
    "\"Cheese, 'blue' style, crumbled\",100,287,187,1,75\n"
    "\"Hummus, commercial\",100,171,25,2,0\n"
    "\"Water, tap, municipal\",100,0,0,0,0\n"
    "\"Salmon, Atlantic, wild, raw\",100,63,10,20,56\n"
    "\"Beef, chuck, arm pot roast, separable lean and fat, trimmed to 1/8' fat, all... (FDC "
    "169528)\",100,192,76,1,99\n"
    "\"Beef, chuck, arm pot roast, separable lean and fat, trimmed to 1/8' fat, all... (FDC "
    "169529)\",100,193,76,1,98\n";

// Runs the importer through the shell. The prefix goes in unquoted, so it can hold shell code such
// as ulimit or an env call, and it must end in a blank or separator itself, since none is put
// between it and the program. Each argument is quoted by itself, so names with blanks, double
// quotes inside a filter, and even an empty argument reach the program as one argument each.
RunResult RunFoods(const std::vector<std::string>& args, const std::string& prefix = "") {
    std::string command = prefix + ShellQuoted(TAV_FOODS_EXE);
    for (const auto& arg : args)
        command.append(" ").append(ShellQuoted(arg));
    return RunCommand(command);
}

// The names of the entries of a personal food file, through the program's reader.
std::vector<std::string> Names(const std::string& path) {
    // Blank lines count as entries here and give an empty name, so an index in the result stays in
    // step with the number of the food.
    CUserFoodFile file(path);
    std::vector<std::string> names;
    for (unsigned k = 0; k < file.GetCount(); ++k)
        names.push_back(file.GetName(k));
    return names;
}

// Each test in a folder of its own holding a copy of the data set as "data".
class TavFoods : public testfiles::FolderTest {
protected:
    // The base class comes first because "data" is a relative path: it has to land in the folder
    // made for this test.
    void SetUp() override {
        FolderTest::SetUp();
        fs::copy(kFixture, "data", fs::copy_options::recursive);
    }
};

// Entry numbers start at 234, so eight foods in a new file get 234 to 234 + 8 - 1 = 241.
TEST_F(TavFoods, AddsTheDataSetsFoodsAsTheProgramReadsThem) {
    const RunResult run = RunFoods({"import", "data", "--file", "userfood.txt"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "Added 8 foods to userfood.txt, numbers 234 to 241.\n");
    EXPECT_EQ(ReadFile("userfood.txt"), kImported);

    // The byte comparison above fixes what was written; going through the reader as well shows
    // that quotes, commas and cut names come back as one name with its own values.
    CUserFoodFile file("userfood.txt");
    ASSERT_EQ(file.GetCount(), 8u);
    struct Case {
        unsigned k;
        std::string name;
        CNutrients values;
    };
    // Here k is the place in the file, from 0, and the food's number is 234 + k. The wild salmon
    // at k = 5 is thus food 239.
    const Case cases[] = {
        {0, "Butter, salted", Vec(100, 811, 514, 3, 215)},
        {1, "Fish oil, salmon", Vec(100, 1000, 199, 353, 485)},
        {2, "Cheese, 'blue' style, crumbled", Vec(100, 287, 187, 1, 75)},
        {5, "Salmon, Atlantic, wild, raw", Vec(100, 63, 10, 20, 56)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(file.GetName(c.k), c.name);
        EXPECT_EQ(file.GetUserFoodNutrients(234 + c.k), c.values);
    }
    // Both names are cut at the same place, so only 169528 and 169529 tell them apart. Without
    // those numbers the two would share a name, and names are what a later import goes by when it
    // skips foods.
    EXPECT_NE(file.GetName(6), file.GetName(7));
}

TEST_F(TavFoods, ColumnsAreFoundByTheirNames) {
    // food.csv with its columns in another order, and one more.
    std::string shuffled = "\"publication_date\",\"extra\",\"description\",\"food_category_id\","
                           "\"data_type\",\"fdc_id\"\n";
    // The row keeps the fdc_id 171705, by which the untouched food_nutrient.csv still supplies
    // 811, 514, 3 and 215. A reader going by position would take "2019" for the id and find the
    // wrong amounts or none.
    shuffled += "\"2019\",\"x\",\"Trout, smoked\",\"15\",\"sr_legacy_food\",\"171705\"\n";
    testfiles::WriteFile("data/food.csv", shuffled);
    const RunResult run = RunFoods({"import", "data", "--file", "userfood.txt"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFile("userfood.txt"), "\"Trout, smoked\",100,811,514,3,215\n");
}

// Options of the same kind widen the choice and options of different kinds narrow it; upper and
// lower case make no difference. The foods come out in the order of food.csv, whatever the order
// of the options: cheese is asked for before butter, yet butter is written first.
TEST_F(TavFoods, FiltersChooseTheFoods) {
    struct Case {
        std::vector<std::string> options;
        std::vector<std::string> names;
    };
    // The last case shows the narrowing: "salmon" alone finds two foods, but the fish oil belongs
    // to Fats and Oils, so with the fish category only the Atlantic salmon is left.
    const Case cases[] = {
        {{"--match", "SALMON"}, {"Fish oil, salmon", "Salmon, Atlantic, wild, raw"}},
        {{"--match", "cheese", "--match", "Butter"},
         {"Butter, salted", "Cheese, 'blue' style, crumbled"}},
        // The description as the data set has it, before its quotes became apostrophes.
        {{"--match", "\"blue\""}, {"Cheese, 'blue' style, crumbled"}},
        {{"--category", "fats and oils"}, {"Fish oil, salmon"}},
        {{"--category", "Dairy and Egg Products", "--category", "Beverages"},
         {"Butter, salted", "Cheese, 'blue' style, crumbled", "Water, tap, municipal"}},
        {{"--category", "Finfish and Shellfish Products", "--match", "salmon"},
         {"Salmon, Atlantic, wild, raw"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options[1]);
        // A file left by the case before would make the import skip names it holds and append to
        // the rest, so each case starts without one. In the first round there is nothing to
        // remove, which is no error.
        fs::remove("userfood.txt");
        std::vector<std::string> args = {"import", "data", "--file", "userfood.txt"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const RunResult run = RunFoods(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(Names("userfood.txt"), c.names);
    }
}

// An empty choice counts as success, with status 0, but the personal food file must not come into
// being, not even as an empty one.
TEST_F(TavFoods, FilterThatMatchesNothingWritesNothing) {
    const RunResult run =
        RunFoods({"import", "data", "--match", "caviar", "--file", "userfood.txt"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "No food of data matches; nothing was added.\n");
    EXPECT_FALSE(fs::exists("userfood.txt"));
}

TEST_F(TavFoods, FoodsAreAddedAfterTheLastEntryAndOldOnesKeepTheirNumbers) {
    // The last line has no line end, and a blank line is an entry too.
    const std::string old = "\"Oat bran\",100,64,12\n\n\"Trout, smoked\",150,66,11,10,58";
    testfiles::WriteFile("userfood.txt", old);
    const RunResult run =
        RunFoods({"import", "data", "--match", "salted", "--file", "userfood.txt"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Added 1 food to userfood.txt, number 237.\n");
    // The importer supplies the line end the trout's line lacks. Without it the butter would run
    // on into that line and be no entry of its own, while the old bytes themselves must stay as
    // they are.
    EXPECT_EQ(ReadFile("userfood.txt"), old + "\n\"Butter, salted\",100,811,514,3,215\n");
    EXPECT_EQ(Names("userfood.txt"),
              (std::vector<std::string>{"Oat bran", "", "Trout, smoked", "Butter, salted"}));
}

TEST_F(TavFoods, FoodsWhoseNamesTheFileHoldsAreSkipped) {
    // Puts the two salmon foods in first, as 234 and 235. The full import below then meets them in
    // the middle of its own list, and has to number the other six without gaps, 236 to 241.
    ASSERT_EQ(RunFoods({"import", "data", "--match", "salmon", "--file", "userfood.txt"}).status,
              0);
    const RunResult run = RunFoods({"import", "data", "--file", "userfood.txt"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Added 6 foods to userfood.txt, numbers 236 to 241.\n"
                       "Skipped 2 foods whose names userfood.txt holds already.\n");
    // The time is taken along with the bytes because a rewrite with the same contents would pass a
    // comparison of bytes alone.
    const auto before = fs::last_write_time("userfood.txt");
    const std::string bytes = ReadFile("userfood.txt");

    // Importing again adds nothing, and leaves the file alone.
    const RunResult again = RunFoods({"import", "data", "--file", "userfood.txt"});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, "Added no foods to userfood.txt.\n"
                         "Skipped 8 foods whose names userfood.txt holds already.\n");
    EXPECT_EQ(ReadFile("userfood.txt"), bytes);
    EXPECT_EQ(fs::last_write_time("userfood.txt"), before);
}

TEST_F(TavFoods, FailedWriteLeavesTheOldFileAsItWas) {
    std::string old;
    // Ten lines of 23 bytes and thirty of 24 make 950 bytes. The old entries alone are thus over
    // the limit set below, and the new file cannot be completed however short the added lines are.
    for (int i = 0; i < 40; ++i)
        old += "\"Oat bran " + std::to_string(i) + "\",100,64,12\n";
    testfiles::WriteFile("userfood.txt", old);
    // No file the import writes may grow past 512 bytes: the messages fit, the new file
    // does not.
    const RunResult run =
        RunFoods({"import", "data", "--file", "userfood.txt"}, "trap '' XFSZ; ulimit -f 1; ");
    // The trap lets the program inherit an ignored SIGXFSZ, so a write past the limit fails with
    // an error it can report. By default the signal would end the process, and there would be
    // neither this status nor the message.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "tav-foods: userfood.txt: An unexpected error occurred while writing this file.\n");
    EXPECT_EQ(ReadFile("userfood.txt"), old);
    // The listing shows that no half-written file stays behind under another name. The two run
    // files hold the captured output of the command. A directory iterator gives names in no fixed
    // order, hence the sort before comparing.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator("."))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"data", "run.err", "run.out", "userfood.txt"}));
}

// Every case has to fail with status 1, one message and no output, and leave the personal food
// file untouched. Each names the file at fault, and the line too where the fault lies in a row.
TEST_F(TavFoods, BadInputIsNamedAndChangesNothing) {
    struct Case {
        const char* name;
        // The first character chooses what is done: "-food.csv" would remove that file,
        // "/food.csv" puts a folder in its place, a plain name replaces the contents with the
        // bytes below, and an empty string leaves the data set whole.
        std::string file;  // written into data/ before the run
        std::string bytes; // its new contents
        // These go before the folder "data", unless they start with "--", in which case they bring
        // the folder themselves.
        std::vector<std::string> options;
        // Given without its line end, which the comparison adds.
        std::string message;
    };
    const std::string foodHeader =
        "\"fdc_id\",\"data_type\",\"description\",\"food_category_id\",\"publication_date\"\n";
    // Four columns, so "2,171705,1003" is one field short. The amount "81,11" is quoted in its
    // case to keep it a single field; unquoted, its comma would make a fifth field and a different
    // error.
    const std::string nutrientHeader = "\"id\",\"fdc_id\",\"nutrient_id\",\"amount\"\n";
    const Case cases[] = {
        {"no such folder",
         "",
         "",
         {"--", "nowhere"},
         "tav-foods: there is no nowhere/nutrient.csv; the folder of a FoodData Central CSV "
         "download holds food.csv, nutrient.csv and food_nutrient.csv."},
        {"missing food_nutrient.csv",
         "-food_nutrient.csv",
         "",
         {},
         "tav-foods: there is no data/food_nutrient.csv; the folder of a FoodData Central CSV "
         "download holds food.csv, nutrient.csv and food_nutrient.csv."},
        {"empty food.csv",
         "food.csv",
         "",
         {},
         "tav-foods: data/food.csv is empty, without even a header line."},
        {"missing column",
         "nutrient.csv",
         "\"id\",\"name\",\"unit_name\",\"rank\"\n",
         {},
         "tav-foods: data/nutrient.csv has no column \"nutrient_nbr\"."},
        {"quote inside a field",
         "food.csv",
         foodHeader + "\"1\",\"sr_legacy_food\",\"A\",\"1\",\"x\"\n2,sr_legacy_food,B \"x\",1,x\n",
         {},
         "tav-foods: data/food.csv, line 3: a double quote inside a field that does not start "
         "with one."},
        {"text after a closing quote",
         "food.csv",
         foodHeader + "\"1\",\"sr_legacy_food\",\"A\" B,\"1\",\"x\"\n",
         {},
         "tav-foods: data/food.csv, line 2: text after the closing quote of a field."},
        {"quote never closed",
         "food_nutrient.csv",
         nutrientHeader + "1,171705,1004,\"81.11\n2,171705,1003,1\n",
         {},
         "tav-foods: data/food_nutrient.csv, line 2: a quoted field that is never closed."},
        {"fields missing",
         "food_nutrient.csv",
         nutrientHeader + "1,171705,1004,81.11\n2,171705,1003\n",
         {},
         "tav-foods: data/food_nutrient.csv, line 3: the row has 3 fields where the header has 4."},
        {"amount no number",
         "food_nutrient.csv",
         nutrientHeader + "1,171705,1004,\"81,11\"\n",
         {},
         "tav-foods: data/food_nutrient.csv, line 2: the column amount holds \"81,11\", which is "
         "not a number."},
        {"nutrient id no number",
         "food_nutrient.csv",
         nutrientHeader + "1,171705,fat,81\n",
         {},
         "tav-foods: data/food_nutrient.csv, line 2: the column nutrient_id holds \"fat\", which "
         "is not a number."},
        {"fdc_id no number",
         "food.csv",
         foodHeader + "x1,sr_legacy_food,A,1,x\n",
         {},
         "tav-foods: data/food.csv, line 2: the column fdc_id holds \"x1\", which is not a "
         "number."},
        {"unit of a nutrient",
         "nutrient.csv",
         "\"id\",\"name\",\"unit_name\",\"nutrient_nbr\",\"rank\"\n1004,Fat,KCAL,204,1\n",
         {},
         "tav-foods: data/nutrient.csv, line 2: nutrient 204 is given in \"KCAL\", neither in "
         "G, MG nor UG."},
        {"food without description",
         "food.csv",
         foodHeader + "1,sr_legacy_food,A,1,x\n2,sr_legacy_food, ,1,x\n",
         {},
         "tav-foods: data/food.csv, line 3: the food has no description."},
        {"food given twice",
         "food.csv",
         foodHeader + "1,sr_legacy_food,A,1,x\n1,sr_legacy_food,B,1,x\n",
         {},
         "tav-foods: data/food.csv, line 3: the fdc_id 1 is an earlier food's too."},
        {"unknown category",
         "",
         "",
         {"--category", "Sweets"},
         "tav-foods: data/food_category.csv has no category \"Sweets\"."},
        {"no categories",
         "-food_category.csv",
         "",
         {"--category", "Beverages"},
         "tav-foods: --category needs data/food_category.csv, which is missing."},
        {"a folder for food.csv",
         "/food.csv",
         "",
         {},
         "tav-foods: data/food.csv: This is a folder, not a file."},
    };
    const std::string old = "\"Oat bran\",100,64,12\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases damage the data set, so each one gets a new copy; otherwise an earlier fault
        // could be reported in place of the one under test.
        fs::remove_all("data");
        fs::copy(kFixture, "data", fs::copy_options::recursive);
        testfiles::WriteFile("userfood.txt", old);
        if (c.file.starts_with('-')) {
            fs::remove("data/" + c.file.substr(1));
        } else if (c.file.starts_with('/')) {
            // The slash that marks the case also serves as the separator, giving "data/food.csv".
            // The file has to go before a folder can take its name.
            fs::remove("data" + c.file);
            fs::create_directory("data" + c.file);
        } else if (!c.file.empty()) {
            testfiles::WriteFile("data/" + c.file, c.bytes);
        }
        std::vector<std::string> args = {"import", "--file", "userfood.txt"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        // After "--" the options already hold the folder "nowhere". Adding "data" would make a
        // second folder, which is wrong usage and ends with the usage text instead of the message
        // looked for.
        if (c.options.empty() || c.options[0] != "--")
            args.push_back("data");
        const RunResult run = RunFoods(args);
        // Status 1 stands for input that cannot be used; a wrong command line gives 2, as the
        // usage test below checks.
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.message + "\n");
        EXPECT_EQ(ReadFile("userfood.txt"), old);
    }
}

// Two things that exist but cannot be added to: a folder, and a file beyond the size limit. Both
// have to be refused before anything is written.
TEST_F(TavFoods, UnusablePersonalFoodFileChangesNothing) {
    fs::create_directory("folder.txt");
    const RunResult folder = RunFoods({"import", "data", "--file", "folder.txt"});
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(folder.err, "tav-foods: folder.txt: This is a folder, not a file.\n");

    // A file larger than 64 MiB is no personal food file, whatever it holds.
    { std::ofstream big("big.txt"); }
    // One byte over the limit: 64 x 1,048,576 + 1 = 67,108,865. Resizing sets the length without
    // the test having to write that much data.
    fs::resize_file("big.txt", (64 << 20) + 1);
    const RunResult large = RunFoods({"import", "data", "--file", "big.txt"});
    EXPECT_EQ(large.status, 1);
    EXPECT_EQ(large.err, "tav-foods: big.txt is larger than a personal food file can be.\n");
    EXPECT_EQ(fs::file_size("big.txt"), (64u << 20) + 1);
}

TEST_F(TavFoods, RefusesToGoPastTheFoodsADayCanName) {
    // 65,301 entries are the most; the fixture adds 8.
    const std::string almostFull(65301 - 7, '\n');
    // Each line end alone is a blank entry, so this file holds 65,294 entries and has room for 7,
    // one fewer than the import needs. Nothing may be added then, not even the 7 that would fit.
    testfiles::WriteFile("userfood.txt", almostFull);
    const RunResult run = RunFoods({"import", "data", "--file", "userfood.txt"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tav-foods: the import would add 8 foods, but userfood.txt has room for 7 "
                       "more (a day can name at most 65,301 personal foods); nothing was added. "
                       "Choose fewer with --match or --category.\n");
    EXPECT_EQ(ReadFile("userfood.txt"), almostFull);

    // With one entry less the import just fits. The 65,293 old entries take the numbers 234 to
    // 65526, so the eight new ones get 65527 to 65534 and the file is exactly full.
    testfiles::WriteFile("userfood.txt", std::string(65301 - 8, '\n'));
    const RunResult fits = RunFoods({"import", "data", "--file", "userfood.txt"});
    EXPECT_EQ(fits.status, 0) << fits.err;
    EXPECT_EQ(fits.out, "Added 8 foods to userfood.txt, numbers 65527 to 65534.\n");
    EXPECT_EQ(CUserFoodFile("userfood.txt").GetCount(), 65301u);
}

// The personal food file the programs read, and the one the importer adds to: the current
// folder's when it holds one, else the data folder's, which the importer makes.
TEST_F(TavFoods, WithoutFileTheImportGoesWhereTheProgramsLook) {
    const std::string here = fs::current_path().string();
    // The variable is set for the one command only, so the test's own environment stays as it was.
    // The blank at the end keeps the path apart from the program's name.
    const std::string env = "env XDG_DATA_HOME=" + ShellQuoted(here + "/xdg") + " ";
    const RunResult run = RunFoods({"import", "data", "--match", "butter"}, env);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string made = here + "/xdg/lipomark/userfood.txt";
    EXPECT_EQ(run.out, "Added 1 food to " + made + ", number 234.\n");
    EXPECT_EQ(Names(made), std::vector<std::string>{"Butter, salted"});
    // The importer had to make this folder, and gives access to its owner alone. The comparison is
    // exact, so a permission for group or others would fail it.
    EXPECT_EQ(fs::status(here + "/xdg/lipomark").permissions(), fs::perms::owner_all);
    EXPECT_FALSE(fs::exists("userfood.txt"));

    // tav-report finds the data folder's file from a folder that holds none ...
    const RunResult report = RunCommand(env + ShellQuoted(TAV_REPORT_EXE) + " --foods");
    // In the report's list the butter has number 234, the same as the importer announced, so both
    // programs opened the same file.
    EXPECT_EQ(report.status, 0) << report.err;
    EXPECT_NE(report.out.find("\n234,,\"Butter, salted\",100,811,514,3,215\n"), std::string::npos);

    // ... and the current folder's where there is one, for reading and adding alike.
    testfiles::WriteFile("userfood.txt", "\"Oat bran\",100,64,12\n");
    const RunResult local = RunFoods({"import", "data", "--match", "water"}, env);
    // Oat bran in the current folder's file is 234, so the water gets 235. The data folder's file
    // holds one entry too and would give the same number, which is why the path in the message and
    // the names in the other file are checked as well.
    EXPECT_EQ(local.out, "Added 1 food to " + here + "/userfood.txt, number 235.\n");
    EXPECT_EQ(Names(made), std::vector<std::string>{"Butter, salted"});
    const RunResult localReport = RunCommand(env + ShellQuoted(TAV_REPORT_EXE) + " --foods");
    // The line of the file stops after 12, and the values it lacks are listed as 0. The name
    // appears without quotes because it has no comma, unlike the butter's and the water's.
    EXPECT_NE(localReport.out.find("\n234,,Oat bran,100,64,12,0,0\n"), std::string::npos);
    EXPECT_NE(localReport.out.find("\n235,,\"Water, tap, municipal\",100,0,0,0,0\n"),
              std::string::npos);
}

TEST_F(TavFoods, DataFolderIsInHomeWithoutXdgDataHome) {
    // Only the home folder itself is made here; the importer has to make .local/share/lipomark
    // beneath it.
    const std::string home = fs::current_path().string() + "/home";
    fs::create_directory(home);
    const RunResult run = RunFoods({"import", "data", "--match", "butter"},
                                   "env -u XDG_DATA_HOME HOME=" + ShellQuoted(home) + " ");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Names(home + "/.local/share/lipomark/userfood.txt"),
              std::vector<std::string>{"Butter, salted"});

    // With neither variable set there is no folder to fall back on. The import must fail and point
    // to --file rather than pick a place of its own.
    const RunResult nowhere =
        RunFoods({"import", "data", "--match", "butter"}, "env -u XDG_DATA_HOME -u HOME ");
    EXPECT_EQ(nowhere.status, 1);
    EXPECT_EQ(nowhere.err, "tav-foods: neither XDG_DATA_HOME nor HOME names a folder for the "
                           "personal food file; name the file with --file.\n");
}

TEST_F(TavFoods, WrongUsageShowsTheUsage) {
    // An option without its value, one given twice and one with an empty value are all refused, as
    // are a second folder and anything after --help or --version. The empty value arrives as a
    // real argument because RunFoods quotes it.
    const std::vector<std::string> wrong[] = {
        {},
        {"import"},
        {"import", "data", "other"},
        {"import", "data", "--file"},
        {"import", "data", "--file", "a", "--file", "b"},
        {"import", "data", "--file", ""},
        {"import", "data", "--unknown", "x"},
        {"export", "data"},
        {"--help", "import"},
        {"--version", "x"},
    };
    for (const auto& args : wrong) {
        SCOPED_TRACE(testing::PrintToString(args));
        const RunResult run = RunFoods(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // Searching backwards from position 0 can only match at the very start, so this asks
        // whether the text begins with the usage line.
        EXPECT_EQ(run.err.rfind("Usage: tav-foods import FOLDER", 0), 0u) << run.err;
    }
    // Some of the wrong lines name a good folder, so a program that imported first and complained
    // afterwards would have left a file here.
    EXPECT_FALSE(fs::exists("userfood.txt"));

    const RunResult help = RunFoods({"--help"});
    EXPECT_EQ(help.status, 0);
    // Usage that was asked for goes to standard output with status 0; after a mistake the same
    // text goes to standard error with status 2.
    EXPECT_EQ(help.out.rfind("Usage: tav-foods import FOLDER", 0), 0u);
    EXPECT_NE(help.out.find("$XDG_DATA_HOME/lipomark/userfood.txt"), std::string::npos);
    const RunResult version = RunFoods({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "tav-foods (Calvorin Lipomark) " TAV_PROJECT_VERSION "\n");
}

} // namespace
