#include "view/FitValidator.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

namespace {

// The line edit's own margin between its frame and the text, on each side.
constexpr int TEXT_MARGIN = 2;
// Room for the text cursor after the last character.
constexpr int CURSOR_WIDTH = 1;

} // namespace

CFitValidator::CFitValidator(QLineEdit* edit) : QValidator(edit), m_edit(edit) {}

QValidator::State CFitValidator::validate(QString& input, int&) const {
    const int frame = m_edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_edit);
    const int room = m_edit->width() - 2 * frame - 2 * TEXT_MARGIN - CURSOR_WIDTH;
    return QFontMetrics(m_edit->font()).horizontalAdvance(input) <= room ? Acceptable : Invalid;
}
