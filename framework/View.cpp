#include "framework/View.h"

CView::CView(QWidget* parent) : QWidget(parent) {}
