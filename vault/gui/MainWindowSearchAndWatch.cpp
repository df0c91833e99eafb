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
    // Under the session's drive and its key: another drive's login on this
    // computer account neither tells it nor reads its name.
    if (!KeptEditsNote::addUnlinkedCopy(keptEditsNotePath(), workingDeviceID, noteWordKey, item))
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "note of a working copy only unlinked not written"
            << (noteWordKey.isEmpty() ? "(a fault of the program: the session holds no key for its words)" : "");
}

void MainWindow::tellCopiesOnlyUnlinked(const QHash<QString, QString> &unlinked)
{
    // A word whose box still waits for this run's login is not told twice.
    QSet<QString> waiting;
    for (const QSet<QString> &keys : qAsConst(unlinkedWords))
        waiting.unite(keys);
    QSet<QString> keys;
    QStringList items;
    for (auto it = unlinked.constBegin(); it != unlinked.constEnd(); ++it) {
        if (waiting.contains(it.key()))
            continue;
        keys.insert(it.key());
        // A line damaged since it was written still tells that a copy had a
        // second name.
        items << (it.value().isEmpty() ? tr("(an item whose name could not be read)")
                                       : FormMirror::ownOrder(it.value()));
    }
    if (keys.isEmpty())
        return;
    items.sort();
    const QString text = tr("The working copies of these items had a second name on this computer: each was removed, "
                            "not wiped, and its content is still under that name:\n%1")
                             .arg(items.join(QLatin1Char('\n')));
    // Before the login page has gone the box waits for it: the lines go once
    // that box has been answered.
    if (isScreenLocked()) {
        unlinkedWords[text].unite(keys);
        showWorkResult(QMessageBox::Warning, text);
        return;
    }
    showWorkResult(QMessageBox::Warning, text);
    releaseUnlinkedWord(keys);
}

void MainWindow::releaseUnlinkedWord(const QSet<QString> &keys)
{
    // A box an ending or the lock closed was not read: the word stays for
    // the next login.
    if (AppExit::quitRequested() || isScreenLocked() || keys.isEmpty())
        return;
    if (!KeptEditsNote::remove(keptEditsNotePath(), workingDeviceID, keys))
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << "note of kept edits not rewritten";
}
