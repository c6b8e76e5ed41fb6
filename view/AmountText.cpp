#include "view/AmountText.h"

#include "framework/core/LeadingInteger.h"
#include "model/NutrientInfo.h"
#include "res/QStringTable.h"

#include <QByteArray>

namespace {

constexpr int AMOUNT_CHARS = 4;
constexpr unsigned MAX_AMOUNT = 10000;
constexpr std::uint16_t DEFAULT_AMOUNT = 100;

} // namespace

std::uint16_t ParseAmountText(const QString& text) {
    // A character beyond Latin-1 becomes '?', which, like every character that is not ASCII,
    // is neither blank, sign nor digit.
    const QByteArray head = text.left(AMOUNT_CHARS).toLatin1();
    const auto amount = static_cast<std::uint16_t>(
        LeadingInt16({head.constData(), static_cast<std::size_t>(head.size())}));
    if (amount == 0 || amount > MAX_AMOUNT)
        return DEFAULT_AMOUNT;
    return amount;
}

QString AmountText(unsigned amount) {
    // The weight channel's short unit, "g", right after the digits.
    return QString::number(amount) + res::LoadQString(g_nutrientInfo[NUT_WEIGHT].unitAbbrId);
}

std::uint16_t ConfirmedAmount(const QString& text, int selected, const ShownAmount& shown) {
    if (selected >= 0 && selected == shown.entry && text == AmountText(shown.amount))
        return shown.amount;
    return ParseAmountText(text);
}
