// Opening documents in the applications the desktop associates with them.
#include "MainWindow.h"

#include "DocumentLauncher.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

void MainWindow::openDocument(const QString &path, const QString &shownName)
{
    // Held for the whole method, so the launcher that found no default application is also the one
    // that opens the chosen one, even after two dialogs.
    const std::shared_ptr<DocumentLauncher> launcher = DocumentLauncher::current();
    // Every other result ends here, a failed start included; only a missing default leads to the
    // question.
    if (launcher->openDefault(path) != DocumentLauncher::Result::NoDefaultApplication)
        return;

    startTimeOut();
    QMessageBox box(QMessageBox::Information, windowTitle(),
                    tr("There is no default application specified to open the document [%1]").arg(shownName),
                    QMessageBox::Yes | QMessageBox::Cancel);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Choose application..."));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    // Locking while the box is open closes it as a refusal.
    connect(this, &MainWindow::appLocked, &box, &QDialog::reject);
    box.exec();
    // Checked again because a lock can come while the box waits.
    if (box.clickedButton() != box.button(QMessageBox::Yes) || isScreenLocked())
        return;

    startTimeOut();
    const QString application = QFileDialog::getOpenFileName(this, windowTitle(), QStringLiteral("/usr/share/applications"),
                                                              tr("Applications Files (*.desktop)"));
    // The file dialog is not tied to the lock signal, so a choice made after a lock is dropped
    // here, as is a cancelled one.
    if (!application.isEmpty() && !isScreenLocked())
        launcher->openWith(application, path);
}
