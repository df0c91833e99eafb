// The window's side of the name search index and of the working-copy watcher.
#include "app/MainWindow.h"
#include "vault/ZORItemContainer.h"
#include "vault/ZORSearchIndex.h"
#include "vault/gui/ZORFileWatcher.h"

void MainWindow::buildSearchIndex(ZORItem *item) const
{
    if (!item)
        return;
    const QString kind = item->GetClassName();
    // The root itself is never found by name.
    if (kind != QLatin1String("ZORFileSystem"))
        ZORSearchIndex::getInstance()->addItem(item);
    if (kind == QLatin1String("ZORFile") || kind == QLatin1String("ZORCloudFile"))
        return;
    const auto *container = qobject_cast<const ZORItemContainer *>(item);
    if (!container)
        return;
    // Over a copy of the list.
    QList<ZORItem *> children;
    const int count = container->getItemCount();
    children.reserve(count);
    for (int i = 0; i < count; ++i)
        children.append(container->getItemAt(i));
    for (ZORItem *child : qAsConst(children))
        buildSearchIndex(child);
}

void MainWindow::clearSearchIndex() const
{
    ZORSearchIndex::getInstance()->clear();
}

void MainWindow::removeWatchingFiles()
{
    // The drive went: an edit that has not reached its item cannot go now.
    // It stays with its note, and the next login puts it into the item or
    // beside it; every other copy is wiped.
    if (!fileWatcher)
        return;
    const QStringList kept = fileWatcher->unsavedCopies();
    // The program ends next: the next login names each edit as it puts it in.
    QList<QPair<QString, QString>> why;
    for (const QString &copy : kept) {
        const QString failure = fileWatcher->failureOf(copy);
        why << qMakePair(copy, failure.isEmpty() ? tr("The USB drive was removed.") : failure);
    }
    noteEditsKeptAtEnding(why);
    fileWatcher->removeWatchingFiles(kept);
}
