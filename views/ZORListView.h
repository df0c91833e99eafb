#pragma once

#include <QListView>

// The explorer's list and icon view.
class ZORListView : public QListView
{
    Q_OBJECT

public:
    explicit ZORListView(QWidget *parent = nullptr);
    ~ZORListView() override;

signals:
    // A press on no item cleared the selection.
    void zorClearSelection();
};
