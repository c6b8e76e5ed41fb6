#pragma once

#include "view/ViewLayout.h"

#include <QWidget>

#include <array>
#include <string>

// One value column of the analysis band as assistive technology reads it: an object over
// the column that draws nothing and lets every click through. Its name is the column's
// header; its description and value are the column's cells with their rows and units.
class CBandColumn : public QWidget {
    Q_OBJECT
public:
    explicit CBandColumn(QWidget* surface);
};

// The band's value columns for assistive technology, kept in step with what the band
// draws.
class CBandReading {
public:
    using CellTexts = std::array<std::array<std::string, NUM_VALUE_COLUMNS>, NUM_BAND_ROWS>;

    // surface is the window the band is drawn on; the columns are its children.
    explicit CBandReading(QWidget& surface);

    // Reads a value column's cells anew from texts, [row][value column].
    void Update(int column, const CellTexts& texts);

    // What a value column reads: its cells in row order, each with its row and unit.
    static QString ColumnText(int column, const CellTexts& texts);

private:
    std::array<CBandColumn*, NUM_VALUE_COLUMNS> m_columns;
};
