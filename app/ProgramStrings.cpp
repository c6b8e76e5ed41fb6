#include "app/ProgramStrings.h"

#include "framework/core/CommandIds.h"
#include "framework/core/StringIds.h"
#include "framework/core/TextTable.h"
#include "res/StringTable.h"

namespace {

// In increasing order of number.
constexpr framework::StringEntry kLayerNumbered[] = {
    // The name of IDS_APP_TITLE with the version of the build, as tav-report names itself in
    // the PDFs it writes.
    {IDS_PRINT_CREATOR, "Calvorin Lipomark " TAV_VERSION},
    {IDS_APP_TITLE, "Calvorin Lipomark"},
    {ID_EDIT_CLEAR, "Delete all foods from current meal"},
    {ID_EDIT_COPY, "Copy all foods from current meal to clipboard"},
    {ID_EDIT_CUT, "Move all foods from current meal to clipboard"},
    {ID_EDIT_PASTE, "Insert all foods from clipboard to current meal"},
    {ID_APP_ABOUT, "Show the program's version and the memory and disk space left"},
};
static_assert(framework::StrictlyIncreasing(kLayerNumbered),
              "string numbers must be in increasing order for the search");

} // namespace

std::optional<std::string_view> ProgramString(unsigned id) {
    if (const auto text = framework::FindIn(kLayerNumbered, id))
        return text;
    return res::FindString(id);
}
