#include "foods/ImportedName.h"

namespace {

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// What may end a name that was cut, before the "...": not a blank or a separator.
bool EndsCleanly(char c) {
    return c != ' ' && c != ',' && c != ';' && c != ':' && c != '-' && c != '(' && c != '/';
}

// The start of `name` that fits in `room` bytes: up to the last blank that fits, or, for a
// first word longer than that, up to the last whole UTF-8 character that fits.
std::string_view CutAtWord(std::string_view name, std::size_t room) {
    std::size_t cut = name.rfind(' ', room);
    if (cut == std::string_view::npos || cut == 0) {
        cut = room;
        while (cut > 0 && IsUtf8Continuation(name[cut]))
            --cut;
    }
    std::string_view kept = name.substr(0, cut);
    while (!kept.empty() && !EndsCleanly(kept.back()))
        kept.remove_suffix(1);
    return kept;
}

} // namespace

std::string CleanFoodName(std::string_view description) {
    std::string name;
    name.reserve(description.size());
    bool blank = false;
    for (const char c : description) {
        if (c == ' ' || IsControl(static_cast<unsigned char>(c))) {
            blank = !name.empty();
            continue;
        }
        if (blank)
            name.push_back(' ');
        blank = false;
        name.push_back(c == '"' ? '\'' : c);
    }
    return name;
}

UserFoodLine MakeUserFoodLine(std::string_view name, std::int64_t fdcId, const CNutrients& values) {
    std::string numbers = "100";
    for (const NutrientChannel c : {NUT_TOTAL_FAT, NUT_SAT_FAT, NUT_OMEGA3, NUT_CHOLESTEROL})
        numbers += "," + std::to_string(values[c]);
    // The quotes around the name and the comma after it.
    const std::size_t room = USERFOOD_LINE_CHARS - numbers.size() - 3;
    UserFoodLine line;
    if (name.size() <= room) {
        line.name = name;
    } else {
        const std::string mark = "... (FDC " + std::to_string(fdcId) + ")";
        line.name = std::string(CutAtWord(name, room - mark.size())) + mark;
    }
    line.text = "\"" + line.name + "\"," + numbers;
    return line;
}
