#include "view/FoodListText.h"

#include "model/FoodDatabase.h"
#include "model/FoodName.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

std::string FoodListString(unsigned nFood) {
    std::string name = GetFoodName(nFood);
    if (nFood >= NUM_BUILTIN_FOODS)
        return name;
    const FoodNameParts parts = SplitFoodName(name);
    return std::string(parts.index).append(parts.name);
}

const std::string& BuiltinEntryListString(unsigned nFood) {
    // The built-in names never change; a personal food's is read from its file each time.
    static const std::array<std::string, NUM_BUILTIN_FOODS> strings = [] {
        std::array<std::string, NUM_BUILTIN_FOODS> made;
        for (unsigned food = 0; food < NUM_BUILTIN_FOODS; ++food) {
            const std::string name = GetFoodName(food);
            const FoodNameParts parts = SplitFoodName(name);
            made[food] = std::string(parts.index)
                             .append(parts.name)
                             .append(" ")
                             .append(parts.basis)
                             .append("]");
        }
        return made;
    }();
    return strings[nFood];
}

std::string EntryListString(unsigned nFood) {
    return nFood < NUM_BUILTIN_FOODS ? BuiltinEntryListString(nFood) : GetFoodName(nFood);
}

std::string ListItemDisplayText(const std::string& item) {
    const FoodNameParts parts = SplitFoodName(item);
    if (parts.index.empty())
        return item;
    // The character before the semicolon becomes the dash; an item without one (never
    // made by the program) still gets its dash.
    return std::string("- ").append(parts.name).append(parts.basis);
}

namespace {

bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

} // namespace

QString FoodTextToQString(std::string_view bytes) {
    if (IsAscii(bytes))
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // Stateless: a sequence cut off at the end is an error too, not left waiting for more.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (utf8.hasError())
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return text;
}

QString ListItemDisplayQString(const std::string& item) {
    const FoodNameParts parts = SplitFoodName(item);
    if (parts.index.empty())
        return FoodTextToQString(item);
    // The dash and its blank are ASCII: the bytes after them decode as the whole would.
    const std::string_view shown = std::string_view(item).substr(parts.index.size());
    if (!IsAscii(shown))
        return QStringLiteral("- ") + FoodTextToQString(shown);
    QString display(static_cast<qsizetype>(2 + shown.size()), Qt::Uninitialized);
    QChar* out = display.data();
    *out++ = QLatin1Char('-');
    *out++ = QLatin1Char(' ');
    for (const char ch : shown)
        *out++ = QLatin1Char(ch);
    return display;
}
