#pragma once

#include "framework/GraphControl.h"

#include <QChartView>
#include <QColor>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QPixmap>

#include <map>

// What a chart control shows, read from its picture and its scene.

// The number of distinct strong colours that each cover more than minPixels pixels of
// image: the slices of a pie, where the legend's markers and the antialiased edges are
// far smaller.
inline int LargeColourAreas(const QImage& image, int minPixels) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.hsvSaturation() > 100 && c.value() > 60)
                ++counts[c.rgb()];
        }
    }
    int areas = 0;
    for (const auto& [rgb, n] : counts)
        areas += n > minPixels;
    return areas;
}

// The slices the chart shows now.
inline int Slices(CGraphControl& graph) {
    const QImage image = graph.grab().toImage();
    return LargeColourAreas(image, image.width() * image.height() / 200);
}

// Whether the chart shows text, visibly, among the items of its scene.
inline bool ShowsText(CGraphControl& graph, const QString& text) {
    for (QGraphicsItem* item : graph.findChild<QChartView*>()->scene()->items()) {
        auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item);
        if (simple && simple->isVisible() && simple->text() == text)
            return true;
    }
    return false;
}
