#include "view/FoodListText.h"

#include "model/FoodDatabase.h"
#include "model/FoodName.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace {

void AppendFoodListString(std::string& out, unsigned nFood) {
    const std::size_t start = out.size();
    AppendFoodName(out, nFood);
    if (nFood >= NUM_BUILTIN_FOODS)
        return;
    // The index and the name come first in the name text: the basis is cut off its end.
    const FoodNameParts parts = SplitFoodName(std::string_view(out).substr(start));
    out.resize(start + parts.index.size() + parts.name.size());
}

} // namespace

std::string FoodListString(unsigned nFood) {
    std::string item;
    AppendFoodListString(item, nFood);
    return item;
}

void CFoodListItems::Add(unsigned nFood) {
    const std::size_t start = m_bytes.size();
    m_starts.push_back(start);
    try {
        AppendFoodListString(m_bytes, nFood);
    } catch (...) {
        // Memory ran out: the items are as before.
        m_bytes.resize(start);
        m_starts.pop_back();
        throw;
    }
}

void CFoodListItems::RemoveLast() {
    m_bytes.resize(m_starts.back());
    m_starts.pop_back();
}

std::string_view CFoodListItems::operator[](std::size_t i) const {
    const std::size_t end = i + 1 < m_starts.size() ? m_starts[i + 1] : m_bytes.size();
    return std::string_view(m_bytes).substr(m_starts[i], end - m_starts[i]);
}

std::vector<std::string_view> CFoodListItems::Views() const {
    std::vector<std::string_view> views;
    views.reserve(size());
    for (std::size_t i = 0; i < size(); ++i)
        views.push_back((*this)[i]);
    return views;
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
