#pragma once

#include <QPoint>
#include <QString>
#include <QTreeView>

class MainWindow;

// The folder tree of the computer pane, "fsDirView": its clicks lead the pane,
// it drags the current folder, and a folder row takes drops of vault items
// (extracted there) and of local files (copied there; moved with Shift).
class LocalDirTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit LocalDirTreeView(QWidget *parent = nullptr);
    ~LocalDirTreeView() override;

    // Shows the model with the last section unstretched and the header at
    // its own height.
    void setModel(QAbstractItemModel *model) override;

    // The window stores itself here before any event can arrive; not owned.
    void setMainWindow(MainWindow *window) { mainWindow = window; }
    MainWindow *getMainWindow() const { return mainWindow; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    using QTreeView::startDrag;
    // Drags the current folder; called by mouseMoveEvent once a left-button
    // move passes the start distance.
    virtual void startDrag();

private:
    // The existing folder of the row; "" for none or one that does not answer.
    QString folderAt(const QModelIndex &index) const;
    // Whether a folder can be made in it; asked once per folder and drag.
    bool writable(const QString &folder);

    MainWindow *mainWindow = nullptr;
    QPoint dragStartPoint;
    // Shift was held at the last drop: its transfer moves.
    bool moveFlag = false;
    // The last folder probed during the running drag, and its answer.
    QString probedFolder;
    bool probedWritable = false;
};
