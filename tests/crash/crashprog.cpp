// Installs the crash handler and faults; restarted by the handler, it runs the
// crash-report mode. CRASHPROG_ANSWER ("Ok" or "Cancel") answers the problem
// box, whose title, text and buttons go to standard error first;
// CRASHPROG_LANGUAGE is the interface language at the time of the fault.

#include "CrashHandler.h"
#include "CrashReport.h"
#include "MainWindowState.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <sys/mman.h>

#include <cstdio>

void faultHere(int *target);

__attribute__((noinline)) void faultHere(int *target)
{
    *target = 1;
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    const bool ok = qEnvironmentVariable("CRASHPROG_ANSWER") == QLatin1String("Ok");
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [ok] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        QString text = box->text();
        text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        std::fprintf(stderr, "box: %s|%s|icon %d|default %d|escape %d|fixed %d|parent %d\n",
                     qPrintable(box->windowTitle()), qPrintable(text), int(box->icon()),
                     box->defaultButton() == box->button(QMessageBox::Ok),
                     box->escapeButton() == box->button(QMessageBox::Cancel),
                     bool(box->windowFlags() & Qt::MSWindowsFixedSizeDialogHint), box->parent() != nullptr);
        box->button(ok ? QMessageBox::Ok : QMessageBox::Cancel)->click();
    });
    answerer.start(20);

    int status = 0;
    if (CrashReport::runIfRequested(&status))
        return status;
    answerer.stop();

    MainWindowState::curLanguage = qEnvironmentVariable("CRASHPROG_LANGUAGE");
    if (!CrashHandler::install())
        return 2;
    void *page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    faultHere(static_cast<int *>(page));
    return 3;
}
