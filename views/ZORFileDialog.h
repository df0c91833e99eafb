#pragma once

#include <QFileDialog>

// A choice of files or folders that reports the user's mouse and key input through userAction(). Always Qt's
// own dialog: a desktop's native one would hide its input from us and the idle lock would close it while the
// user browses.
class ZORFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    // Ready for choosing several existing files; callers set their own file mode, accept mode and labels.
    explicit ZORFileDialog(QWidget *parent = nullptr, const QString &caption = QString(),
                           const QString &directory = QString(), const QString &filter = QString());
    ZORFileDialog(QWidget *parent, Qt::WindowFlags flags);
    ~ZORFileDialog() override;

    // With true, folders selected in the list are returned as they are on
    // accept, beside files (a double click, or a folder's name typed into the
    // name field, still opens a folder). Called after the accept button's
    // label is set, which it keeps while folders are selected.
    void setFoldersSelectable(bool selectable);
    // In place of the base class's, which asks the disk about the folder on
    // the window's thread: a folder that does not answer (a share whose
    // server went away) is not shown, the nearest folder above it that
    // answers is. Through a QFileDialog pointer the base class's own runs.
    void setDirectory(const QString &directory);
    void setDirectory(const QDir &directory) { setDirectory(directory.absolutePath()); }
    // The paths chosen: selectedFiles(), or the rows taken on accept when
    // folders are selectable.
    QStringList chosenPaths() const;

signals:
    void userAction();

public slots:
    // Refuses an empty choice silently; otherwise the base class checks and ends the dialog.
    void accept() override;

protected slots:
    void On_UserAction();

protected:
    bool event(QEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    // The model outlives the dialog when its information thread may be stuck,
    // and the name field takes no name on a share that does not answer.
    void keepOffStuckShares();
    void matchAllWithoutPattern();
    // The absolute paths of the selected rows of the shown file view.
    QStringList selectedRowPaths() const;
    // Whether the name field holds the name or path of an existing folder.
    bool namesTypedFolder() const;
    // The accept button keeps its own caption while selected folders are
    // what it takes; only a typed folder's name makes it "Open".
    void keepAcceptCaption();

    bool foldersSelectable = false;
    QString acceptCaption;
    QStringList rowsTaken;
};
