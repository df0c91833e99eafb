#pragma once

#include <QTreeView>

// The explorer's tree and details view.
class ZORTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit ZORTreeView(QWidget *parent = nullptr);
    ~ZORTreeView() override;

signals:
    // A press on no row cleared the selection.
    void zorClearSelection();
};
