// The shell's own commands: help, About and exit, and the window's close.
#include "MainWindow.h"

#include "AboutDialog.h"
#include "DocumentLauncher.h"
#include "LongWork.h"
#include "PwdManagerDialog.h"
#include "ServiceSettings.h"

#include "ui_MainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QLabel>
#include <QMessageBox>
#include <QStackedWidget>
#include <QUrl>

namespace
{
// The built-in support page; a catalogue may give its language another one.
const char *const DefaultSupportPage = QT_TRANSLATE_NOOP("MainWindow", "https://support.tarnwell.invalid/app/veltrane");
} // namespace

void MainWindow::on_actionSupport_Center_triggered()
{
    stopTimeOut();
    setCursor(Qt::WaitCursor);
    QUrl fallback(tr(DefaultSupportPage), QUrl::TolerantMode);
    // A catalogue's address follows the same rule as the setting's.
    if (!ServiceSettings::isAllowedServiceUrl(fallback))
        fallback = QUrl(QLatin1String(DefaultSupportPage));
    // A browser that cannot be started is reported by launchFailed().
    DocumentLauncher::current()->openUrl(ServiceSettings::supportPage(fallback));
    setCursor(Qt::ArrowCursor);
    startTimeOut();
}

void MainWindow::on_actionAbout_triggered()
{
    stopTimeOut();
    {
        AboutDialog dialog(nullptr);
        dialog.setWindowTitle(windowTitle() + tr(" - About"));
        dialog.exec();
    }
    startTimeOut();
}

void MainWindow::on_actionExit_triggered()
{
    close();
    QCoreApplication::exit(0);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (pwdManager) {
        PwdManagerDialog *manager = pwdManager;
        pwdManager = nullptr;
        manager->close();
        // Not under its own running loop.
        LongWork::whenIdle(manager, [manager] { manager->deleteLater(); });
    }
    event->accept();
}

void MainWindow::ZORMessagebox(const QString &text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Important reminder"), text, QMessageBox::Ok);
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        QFont font = label->font();
        font.setPointSize(12);
        label->setFont(font);
    }
    box.exec();
}

bool MainWindow::isInstalled() const
{
    return QFileInfo::exists(QStringLiteral("/Applications/tarnwell.app"));
}
