#pragma once

#include <QLabel>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

// A control stands at its template rectangle; a text may be wider, never cut off.
inline void ExpectPlaced(const QWidget* control, const QRect& expected) {
    ASSERT_NE(control, nullptr);
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        EXPECT_EQ(label->pos(), expected.topLeft());
        EXPECT_EQ(label->height(), expected.height());
        EXPECT_GE(label->width(), expected.width());
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    } else {
        EXPECT_EQ(control->geometry(), expected);
    }
}
