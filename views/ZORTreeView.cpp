#include "ZORTreeView.h"

ZORTreeView::ZORTreeView(QWidget *parent) : QTreeView(parent) {}

ZORTreeView::~ZORTreeView() = default;
