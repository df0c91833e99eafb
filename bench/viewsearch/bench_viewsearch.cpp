// Times the search box over 100 000 indexed items: from setting the text to the
// end of the contents views' reset, for a one-letter, a three-letter and a
// whole-name query, in Details and in Icons mode. Build in Release for figures.

#include "../BenchHost.h"
#include "MainWindow.h"
#include "MainWindowTestAccess.h"
#include "StartUpEnvironment.h"
#include "ZORFileSystem.h"
#include "ZORFileSystemModel.h"
#include "ZORFolder.h"
#include "ZORItemContainer.h"
#include "ZORSearchIndex.h"
#include "ZORVault.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

namespace
{

// Milliseconds from setting the text until the views have laid out the results.
qint64 timeSearch(MainWindow *w, const QString &text, int *hits)
{
    QLineEdit *box = w->form()->qSearchLed;
    box->blockSignals(true);
    box->clear();
    box->blockSignals(false);
    w->showFileSystemView();
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    box->setText(text);
    // The layout of the visible view runs from the event loop.
    QCoreApplication::processEvents();
    const qint64 ms = timer.elapsed();
    *hits = w->form()->treeView->model()->rowCount();
    return ms;
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    StartUpEnvironment env;
    QTemporaryDir vaultFolder;

    MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::B);
    MainWindow w;
    MainWindowTestAccess::createIdleTimer(&w);
    w.form()->centralStackedWidget->setCurrentIndex(1);
    MainWindowTestAccess::startPanesModelsWorkerTimers(&w);
    w.resize(1024, 600);
    w.show();

    ZORFileSystem *root = ZORFileSystem::getInstance();
    ZORVault *vault = root->addVault(QStringLiteral("Bench"), vaultFolder.path(), QString());
    QRandomGenerator random(20240611);
    QString sample;
    const int count = 100000;
    for (int i = 0; i < count; ++i) {
        auto *folder = new ZORFolder(vault, benchItemName(random));
        vault->addItem(folder);
        if (i == count / 2)
            sample = folder->GetDisplayName();
    }
    ZORSearchIndex::getInstance()->clear();
    w.buildSearchIndex(root);
    w.updateView(vault);

    QTextStream out(stdout);
    out << "mode     query        hits   ms\n";
    for (const char *mode : {"Details", "Icons"}) {
        if (QLatin1String(mode) == QLatin1String("Details"))
            w.form()->actionDetails->trigger();
        else
            w.form()->actionThumbnail->trigger();
        const QList<QPair<QString, QString>> queries = {
            {QStringLiteral("1-letter"), sample.left(1)},
            {QStringLiteral("3-letter"), sample.left(3)},
            {QStringLiteral("whole"), sample}};
        for (const auto &query : queries) {
            int hits = 0;
            const qint64 ms = timeSearch(&w, query.second, &hits);
            out << QString::fromLatin1(mode).leftJustified(9) << query.first.leftJustified(10)
                << QString::number(hits).rightJustified(7) << QString::number(ms).rightJustified(6) << "\n";
            out.flush();
        }
    }
    root->removeAll();
    return 0;
}
