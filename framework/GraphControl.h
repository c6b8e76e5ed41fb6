#pragma once

#include <QString>
#include <QWidget>

#include <string>
#include <variant>
#include <vector>

class QChart;
class QChartView;
class QGraphicsSimpleTextItem;

// A chart control driven the way dialogs have always driven it: by assigning properties
// by name (element 0), nothing ever read back. The control knows nothing of what its
// points stand for.
//
//   GraphType  (int)    2: one pie of all points, each point's slice its share of the whole.
//                       No other type is drawn: the control then shows its title alone.
//   NumPoints  (int)    the number of points; their values become 0, their legend entries
//                       empty, and the next LegendText and GraphData go to point 1.
//   GraphTitle (text)   the title line above the chart.
//   DataReset  (int)    1 sets every point's value to 0 and the next LegendText and
//                       GraphData to point 1; the legend entries stay.
//   LegendText (text)   the legend entry of the next point (1, 2, ...).
//   GraphData  (float)  the value of the next point (1, 2, ...).
//   DrawMode   (int)    3 draws the chart from the values now set; 5 prints it through the
//                       print dialog, on the application's printer.
//   PrintStyle (int)    taken, and of no effect: every style prints the chart in colour,
//                       as wide as the page.
//
// An assignment past the last point, of an unknown name, or of a value of the wrong kind
// is ignored. The chart is drawn when the control is first shown, and then at DrawMode 3:
// values set in between show only then. Negative values count as 0. When every value is
// 0 the chart shows its title, the legend and the empty-chart text in place of the pie.
class CGraphControl : public QWidget {
    Q_OBJECT
public:
    using Value = std::variant<int, float, QString>;

    explicit CGraphControl(QWidget* parent = nullptr);
    ~CGraphControl() override;

    virtual void SetProperty(const std::string& name, const Value& value);

    // What the chart says in place of a pie whose values are all 0.
    void SetEmptyText(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Draw();
    void Print();
    void PlaceEmptyText();

    int m_nType = 0;
    QString m_strTitle;
    std::vector<float> m_values;
    std::vector<QString> m_legend;
    size_t m_nNextData = 0;
    size_t m_nNextLegend = 0;
    bool m_bDrawn = false;

    QChart* m_pChart;
    QChartView* m_pView;
    // In the chart's scene, so that it prints with the chart.
    QGraphicsSimpleTextItem* m_pEmpty;
};
