#pragma once

#include "View.h"

// The view of one diary day: the meal editor on the left, the food browser on the
// right and the nutrient analysis band across the bottom.
class CTavView : public CView {
    Q_OBJECT
public:
    explicit CTavView(QWidget* parent = nullptr);
    ~CTavView() override;

    void OnInitialUpdate() override;

private:
    void BuildCommandTable();
};
