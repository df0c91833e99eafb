#include "ZORListView.h"

ZORListView::ZORListView(QWidget *parent) : QListView(parent) {}

ZORListView::~ZORListView() = default;
