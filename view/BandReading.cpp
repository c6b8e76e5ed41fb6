// The analysis band's value columns as accessible objects.
#include "view/BandReading.h"

#include "model/NutrientInfo.h"
#include "res/QStringTable.h"
#include "res/ResourceIds.h"
#include "view/BandText.h"
#include "view/ProgramState.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// A column reads as static text whose value is its cells.
class BandColumnAccessible : public QAccessibleWidget {
public:
    explicit BandColumnAccessible(QWidget* column)
        : QAccessibleWidget(column, QAccessible::StaticText) {}

    // The value is read from the widget's description, so the text set by CBandReading::Update
    // serves as both and the two cannot differ.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }
};

// Qt offers class names to the factory, and null leaves the object to other factories. The match
// relies on Q_OBJECT in CBandColumn: without it, className() would be that of QWidget and this
// would claim plain widgets too.
QAccessibleInterface* BandColumnFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(CBandColumn::staticMetaObject.className()))
        return new BandColumnAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

CBandColumn::CBandColumn(QWidget* surface) : QWidget(surface) {
    // The static makes the installation happen once per process, with the first column created,
    // however many follow.
    static const bool bFactory = (QAccessible::installFactory(BandColumnFactory), true);
    (void)bFactory;
    // The band draws the column itself, and clicks on it belong to the window.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

CBandReading::CBandReading(QWidget& surface) {
    for (int c = 0; c < NUM_VALUE_COLUMNS; ++c) {
        // The surface, as parent, owns and deletes the columns; m_columns only points to them.
        auto* column = new CBandColumn(&surface);
        column->setObjectName(QStringLiteral("bandColumn%1").arg(c));
        // The first header belongs to the row labels, so value column 0 takes header 1.
        column->setAccessibleName(res::LoadQString(IDS_HEADER_BASE + 1 + unsigned(c)));
        m_columns[size_t(c)] = column;
    }
}

void CBandReading::Update(int column, const CellTexts& texts) {
    CBandColumn* object = m_columns[size_t(column)];
    // Until a layout has been computed there is no place to give the column, but its text is still
    // kept up to date.
    if (theProgramState.g_bViewLayoutDone) {
        const QRect place = theProgramState.g_viewLayout.ValueColumn(column).ToQRect();
        if (object->geometry() != place)
            object->setGeometry(place);
    }
    // Each change is announced to assistive technology; an unchanged column stays quiet.
    const QString text = ColumnText(column, texts);
    if (object->accessibleDescription() != text)
        object->setAccessibleDescription(text);
}

QString CBandReading::ColumnText(int column, const CellTexts& texts) {
    QStringList cells;
    for (int r = 0; r < NUM_BAND_ROWS; ++r) {
        const NutrientInfo& nutrient = g_nutrientInfo[r];
        const QString row = res::LoadQString(nutrient.nameId);
        // Trimmed so that a cell of blanks counts as empty and is read as such.
        const QString value = QString::fromStdString(texts[r][column]).trimmed();
        // An empty cell is still read with its row's name, so every column has five parts in the
        // same order. The portion text is passed without a unit, unlike the other values.
        if (value.isEmpty())
            cells.append(res::LoadQString(IDS_ACC_BAND_EMPTY).arg(row));
        else if (r == NUT_WEIGHT && column == BAND_FOOD_ITEM)
            cells.append(res::LoadQString(IDS_ACC_BAND_PORTION).arg(row, value));
        else
            cells.append(res::LoadQString(IDS_ACC_BAND_CELL)
                             .arg(row, value, res::LoadQString(nutrient.unitNameId)));
    }
    return cells.join(res::LoadQString(IDS_ACC_BAND_SEPARATOR));
}
