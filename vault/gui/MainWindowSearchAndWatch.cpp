// The window's side of the name search index and of the working-copy watcher.
#include "app/MainWindow.h"
#include "platform/AppExit.h"
#include "platform/ZORLogger.h"
#include "vault/KeptEditsNote.h"
#include "vault/ZORItemContainer.h"
#include "vault/ZORSearchIndex.h"
#include "vault/gui/ZORFileWatcher.h"
#include "views/FormMirror.h"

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

void MainWindow::noteCopyOnlyUnlinked(const QString &item) const
{
    if (!KeptEditsNote::addUnlinkedCopy(keptEditsNotePath(), item))
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "note of a working copy only unlinked not written:" << keptEditsNotePath();
}

void MainWindow::tellCopiesOnlyUnlinked(const QHash<QString, QString> &unlinked)
{
    QStringList items = unlinked.values();
    if (items.isEmpty())
        return;
    items.sort();
    for (QString &item : items)
        item = FormMirror::ownOrder(item);
    showWorkResult(QMessageBox::Warning,
                   tr("The working copies of these items had a second name on this computer: each was removed, not "
                      "wiped, and its content is still under that name:\n%1")
                       .arg(items.join(QLatin1Char('\n'))));
    // A box an ending closed was not read: the word stays. Under the lock
    // the box waits for the login in this run.
    if (AppExit::quitRequested())
        return;
    KeptEditsNote::Edits edits = KeptEditsNote::read(keptEditsNotePath());
    bool trimmed = false;
    for (auto it = unlinked.constBegin(); it != unlinked.constEnd(); ++it)
        trimmed = edits.remove(it.key()) > 0 || trimmed;
    if (trimmed && !KeptEditsNote::write(keptEditsNotePath(), edits))
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "note of kept edits not rewritten:" << keptEditsNotePath();
}
