#pragma once

#include <QListView>

class MainWindow;

// The explorer's list and icon view.
class ZORListView : public QListView
{
    Q_OBJECT

public:
    explicit ZORListView(QWidget *parent = nullptr);
    ~ZORListView() override;

    // The window stores itself here before any event can arrive; not owned.
    void setMainWindow(MainWindow *window) { mainWindow = window; }
    MainWindow *getMainWindow() const { return mainWindow; }

signals:
    // A press on no item cleared the selection.
    void zorClearSelection();

private:
    MainWindow *mainWindow = nullptr;
};
