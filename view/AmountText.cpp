#include "view/AmountText.h"

namespace {

constexpr int AMOUNT_CHARS = 4;
constexpr unsigned MAX_AMOUNT = 10000;
constexpr std::uint16_t DEFAULT_AMOUNT = 100;

// The integer at the start of text, 0 when it starts with none, wrapped to 16 bits
// (four characters hold at most four digits, so nothing is lost here).
std::int16_t LeadingInteger(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    int value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i)
        value = value * 10 + (text[i].unicode() - '0');
    return static_cast<std::int16_t>(negative ? -value : value);
}

} // namespace

std::uint16_t ParseAmountText(const QString& text) {
    const auto amount = static_cast<std::uint16_t>(LeadingInteger(text.left(AMOUNT_CHARS)));
    if (amount == 0 || amount > MAX_AMOUNT)
        return DEFAULT_AMOUNT;
    return amount;
}

QString AmountText(unsigned amount) {
    return QString::number(amount) + QLatin1Char('g');
}

std::uint16_t ConfirmedAmount(const QString& text, int selected, const ShownAmount& shown) {
    if (selected >= 0 && selected == shown.entry && text == AmountText(shown.amount))
        return shown.amount;
    return ParseAmountText(text);
}
