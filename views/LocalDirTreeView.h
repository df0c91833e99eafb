#pragma once

#include <QTreeView>

// The folder tree of the computer pane.
class LocalDirTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit LocalDirTreeView(QWidget *parent = nullptr);
    ~LocalDirTreeView() override;
};
