#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>

// The password manager window. The main window keeps the open one and closes
// it before it closes itself.
class PwdManagerDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PwdManagerDialog(QWidget *parent = nullptr);
    // The window on the database file at databasePath under the drive key.
    PwdManagerDialog(const QString &databasePath, char *key, const QString &tempDir, QWidget *parent = nullptr,
                     Qt::WindowFlags flags = {});
    ~PwdManagerDialog() override;

    // A modal box of the window with one button per caption, in order; the
    // index of the clicked one, -1 when the box closed without a click.
    int showMessage(QMessageBox::Icon icon, const QString &title, const QString &text, QStringList buttons);

    // The "System Files" folder of the drive, which holds its settings file.
    QString systemPath;

signals:
    // The window closes: its editors, boxes and keypads close with it.
    void closing();
    // Restarts the main window's idle timer.
    void user_action();
    // Stops it while a command runs.
    void stopTimeOut_action();

public slots:
    // The child dialogs report the user's input here.
    void userAction();

protected:
    void closeEvent(QCloseEvent *event) override;
};
