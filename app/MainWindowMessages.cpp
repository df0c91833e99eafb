// Message boxes with captions of their own.
#include "MainWindow.h"

#include "IdlePause.h"
#include "LongWork.h"
#include "ZORMessageBox.h"

#include <QCoreApplication>
#include <QPushButton>

int MainWindow::showMessage(QMessageBox::Icon icon, const QString &title, const QString &text, QStringList captions,
                            int defaultCaption)
{
    // Work that the lock stopped asks nothing more: its questions count as
    // closed by the lock.
    if (captions.size() > 1 && LongWork::lockCame())
        return -1;
    ZORMessageBox box(icon, title, text, QMessageBox::NoButton, this, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // One role for all, so the buttons keep the order of the captions. With
    // two or more there is no escape button: only a caption or the lock ends
    // the box.
    for (int i = 0; i < captions.size(); ++i) {
        QPushButton *button = box.addButton(captions.at(i), QMessageBox::ActionRole);
        if (i == defaultCaption)
            box.setDefaultButton(button);
    }

    connect(&box, SIGNAL(userAction()), this, SLOT(startTimeOut()));
    connect(this, SIGNAL(appLocked()), &box, SLOT(reject()));

    {
        // The box counts while it stands, afresh from its showing; however it
        // ends, the count goes on after it unless the caller still holds it.
        const IdlePause pause;
        startTimeOut();
        box.exec();
    }

    // Rejected by the lock: no button, and -1 matches no caption.
    QAbstractButton *clicked = box.clickedButton();
    if (!clicked)
        return -1;
    return box.buttons().indexOf(clicked);
}

int MainWindow::askReplace(const QString &text)
{
    // Enter keeps what is there: " No " is the default.
    return showMessage(QMessageBox::Question, windowTitle(), text,
                       {QCoreApplication::translate("MainWindowClass", " Yes "),
                        QCoreApplication::translate("MainWindowClass", "Yes to All"),
                        QCoreApplication::translate("MainWindowClass", " No ")},
                       2);
}
