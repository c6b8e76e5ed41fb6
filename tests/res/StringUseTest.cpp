// Every string number the program or its layer names is used by the code that shows or
// stores its text: a text no code uses is a text the user never sees while the table says
// otherwise, and a text typed into the code instead is one the table no longer holds.
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = TAV_SOURCE_DIR;

// The names a header gives string numbers: IDS_ (texts), IDP_ (messages), IDR_ (the
// template's and the frame's strings).
std::vector<std::string> StringNames(const fs::path& header) {
    static const std::regex name(R"(inline constexpr unsigned ((IDS|IDP|IDR)_\w+) =)");
    const std::string text = testfiles::ReadFile(header);
    std::vector<std::string> names;
    for (std::sregex_iterator it(text.begin(), text.end(), name), end; it != end; ++it)
        names.push_back((*it)[1]);
    return names;
}

// The identifiers of the code, comments left out.
void AddIdentifiers(const std::string& text, std::set<std::string>& identifiers) {
    const auto isWordChar = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_';
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 2, "//") == 0) {
            i = text.find('\n', i);
            continue;
        }
        if (!isWordChar(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && isWordChar(text[end]))
            ++end;
        identifiers.insert(text.substr(i, end - i));
        i = end;
    }
}

TEST(StringUse, EveryNamedStringIsUsedByTheProgram) {
    // The tables that give the numbers their texts, and the headers that name them, use
    // every name themselves; tests and benchmarks show nothing to a user.
    const std::set<fs::path> tables = {
        kSource / "res/ResourceIds.h",          kSource / "res/StringTable.cpp",
        kSource / "framework/core/StringIds.h", kSource / "framework/core/LayerStrings.cpp",
        kSource / "app/ProgramStrings.cpp",
    };
    std::set<std::string> used;
    for (const char* folder :
         {"app", "charts", "foods", "framework", "model", "platform", "report", "res", "view"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
            const fs::path& path = entry.path();
            if (entry.is_regular_file() &&
                (path.extension() == ".cpp" || path.extension() == ".h") && !tables.contains(path))
                AddIdentifiers(testfiles::ReadFile(path), used);
        }
    }
    ASSERT_TRUE(used.contains("CTavView")) << "no sources read from " << kSource;

    for (const char* header : {"res/ResourceIds.h", "framework/core/StringIds.h"}) {
        const std::vector<std::string> names = StringNames(kSource / header);
        ASSERT_FALSE(names.empty()) << header;
        for (const std::string& name : names)
            EXPECT_TRUE(used.contains(name)) << name << " of " << header << " is used nowhere";
    }
}

} // namespace
