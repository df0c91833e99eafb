#pragma once

#include <QTreeView>

class MainWindow;

// The folder tree of the computer pane.
class LocalDirTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit LocalDirTreeView(QWidget *parent = nullptr);
    ~LocalDirTreeView() override;

    // The window stores itself here before any event can arrive; not owned.
    void setMainWindow(MainWindow *window) { mainWindow = window; }
    MainWindow *getMainWindow() const { return mainWindow; }

private:
    MainWindow *mainWindow = nullptr;
};
