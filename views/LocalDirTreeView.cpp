#include "LocalDirTreeView.h"

LocalDirTreeView::LocalDirTreeView(QWidget *parent) : QTreeView(parent) {}

LocalDirTreeView::~LocalDirTreeView() = default;
