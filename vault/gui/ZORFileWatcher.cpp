#include "ZORFileWatcher.h"

#include "platform/FileUtils.h"
#include "platform/ZORException.h"
#include "vault/WorkingCopyNote.h"
#include "vault/ZORFile.h"
#include "vault/ZORFileSystem.h"
#include "vault/ZORVault.h"

#include <QDebug>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMessageBox>
#include <QTimer>

#include <exception>

ZORFileWatcher::ZORFileWatcher() : QObject(nullptr), m_watcher(new QFileSystemWatcher)
{
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &ZORFileWatcher::on_fileChanged);
}

ZORFileWatcher::~ZORFileWatcher()
{
    try {
        removeWatchingFiles();
    } catch (...) {
        // Nothing may leave a destructor; what could not be wiped stays.
    }
    delete m_watcher;
}

void ZORFileWatcher::reserve(const QString &path, const QString &note)
{
    if (m_files.contains(path))
        removeFile(path);
    m_dropped.insert(path);
    if (!note.isEmpty())
        m_notes.insert(path, note);
}

void ZORFileWatcher::addFile(const QString &path, ZORFile *file, const QString &note)
{
    if (m_files.contains(path)) {
        qDebug() << "file already monitored";
        return;
    }
    m_files.insert(path, file);
    if (!note.isEmpty())
        m_notes.insert(path, note);
    m_dropped.remove(path);
    m_watcher->addPath(path);
}

void ZORFileWatcher::discard(const QString &path)
{
    if (!m_files.contains(path) && !m_dropped.contains(path))
        return;
    const QPointer<ZORFile> file = m_files.value(path);
    if (file && attachedVault(file) && !m_busy.contains(path) && changedSinceWriteBack(path, file)) {
        stopChecks(path);
        // A failure keeps the copy: it is the one place the edit exists.
        if (!writeBack(path))
            return;
    }
    // The write-back's box ran an event loop: a lock may have wiped it already.
    if (!m_files.contains(path) && !m_dropped.contains(path))
        return;
    if (m_busy.contains(path))
        return;
    stopChecks(path);
    m_watcher->removePath(path);
    wipe(path);
    m_files.remove(path);
    m_dropped.remove(path);
    m_notes.remove(path);
    m_changedWhileBusy.remove(path);
}

void ZORFileWatcher::removeFile(const QString &path)
{
    if (!m_files.contains(path)) {
        qDebug() << "file not found in watchlist";
        return;
    }
    stopChecks(path);
    m_watcher->removePath(path);
    m_files.remove(path);
    m_notes.remove(path);
}

bool ZORFileWatcher::isBeingWatched(const QString &path) const
{
    return m_files.contains(path);
}

void ZORFileWatcher::removeWatchingFiles(const QStringList &keep)
{
    // The table, not the file-system watcher's list: that one loses a path
    // whenever an application replaces the file.
    QStringList paths = m_files.keys();
    paths += m_dropped.values();
    for (const QString &path : qAsConst(paths)) {
        stopChecks(path);
        if (!keep.contains(path))
            wipe(path);
    }
    const QStringList watched = m_watcher->files();
    if (!watched.isEmpty())
        m_watcher->removePaths(watched);
    m_files.clear();
    m_dropped.clear();
    m_notes.clear();
    m_changedWhileBusy.clear();
    m_failures.clear();
}

void ZORFileWatcher::wipe(const QString &path)
{
    const QString note = m_notes.value(path);
    const QString folder = QFileInfo(path).path();
    // A link is removed without wiping what it points to; a folder put in a
    // copy's place is not ours to remove.
    const QFileInfo copy(path);
    if (copy.isSymLink() || (copy.exists() && !copy.isDir()))
        FileUtils::remove(path, true);
    // A copy with its note has the folder to itself: what was being made
    // there, or an application's own files beside it, are plain text too.
    const QFileInfo folderInfo(folder);
    const bool ownFolder = !note.isEmpty() && WorkingCopyNote::pathFor(folder) == note &&
                           WorkingCopyNote::isCopyFolderName(folderInfo.fileName());
    if (ownFolder && folderInfo.isDir() && !folderInfo.isSymLink() && !QFileInfo(path).isDir())
        FileUtils::remove(folder, true);
    // The note holds no plain text; it goes once its copy is gone.
    if (!note.isEmpty() && !QFileInfo(path).isFile() && !(ownFolder && QFileInfo::exists(folder)))
        FileUtils::remove(note, false);
}

bool ZORFileWatcher::changedSinceWriteBack(const QString &path, const ZORFile *file) const
{
    const QFileInfo copy(path);
    return copy.exists() && copy.lastModified().toSecsSinceEpoch() != file->GetModifiedDate().toSecsSinceEpoch();
}

void ZORFileWatcher::writeBackChanged(QList<QPair<QString, QString>> *failed)
{
    const QStringList paths = m_files.keys();
    for (const QString &path : paths) {
        // Gone meanwhile (the error box of a write-back runs its own event
        // loop), or being written back already.
        if (!m_files.contains(path))
            continue;
        // Only the box of a failed write-back lets anything run meanwhile.
        if (m_busy.contains(path)) {
            if (failed)
                failed->append(qMakePair(path, m_failures.value(path)));
            continue;
        }
        const QPointer<ZORFile> file = m_files.value(path);
        if (!file || !attachedVault(file)) {
            drop(path);
            continue;
        }
        if (!changedSinceWriteBack(path, file))
            continue;
        stopChecks(path);
        QString failure;
        if (!writeBack(path, failed ? &failure : nullptr) && failed)
            failed->append(qMakePair(path, failure));
    }
}

void ZORFileWatcher::on_fileChanged(const QString &path)
{
    try {
        const auto entry = m_files.constFind(path);
        if (entry == m_files.constEnd())
            return;
        const ZORFile *file = entry.value();
        if (!file || !attachedVault(file)) {
            drop(path);
            return;
        }
        if (m_busy.contains(path)) {
            m_changedWhileBusy.insert(path);
            return;
        }
        // Already looking for the copy to come back.
        if (m_pending.contains(path))
            return;

        // Whole seconds: a save that changed nothing the item records, or a
        // second notice for a save already written back, ends here.
        const QFileInfo copy(path);
        if (copy.exists() && !changedSinceWriteBack(path, file)) {
            // A file replaced within that second is no longer watched: without
            // this, every later save of it would go unnoticed.
            if (!m_watcher->files().contains(path))
                m_watcher->addPath(path);
            return;
        }

        if (copy.exists()) {
            writeBack(path);
            return;
        }
        // The first look was this one; the timer makes the rest without
        // blocking the window.
        auto *timer = new QTimer(this);
        timer->setInterval(CheckIntervalMs);
        connect(timer, &QTimer::timeout, this, [this, path] { checkAgain(path); });
        m_pending.insert(path, PendingCheck{timer, 1});
        timer->start();
    } catch (...) {
        // Nothing may leave a slot; the copy stays watched for the next save.
    }
}

void ZORFileWatcher::checkAgain(const QString &path)
{
    try {
        const auto pending = m_pending.find(path);
        if (pending == m_pending.end())
            return;
        ++pending->checks;
        if (!QFileInfo::exists(path) && pending->checks < ExistenceChecks)
            return;
        stopChecks(path);
        // Missing after the last look too: the encryption reports it.
        writeBack(path);
    } catch (...) {
    }
}

bool ZORFileWatcher::writeBack(const QString &path, QString *failureOut)
{
    const QPointer<ZORFile> file = m_files.value(path);
    // Looked up again: the item may have gone during the wait.
    ZORVault *vault = file ? attachedVault(file) : nullptr;
    if (!vault) {
        drop(path);
        return false;
    }

    bool failed = true;
    QString failure;
    m_busy.insert(path);
    try {
        // The kind of the item's own vault: a payload under any other kind
        // could not be read by that vault.
        file->encrypt(path, vault->GetVaultType());
        failed = false;
    } catch (const ZORException &e) {
        failure = e.message();
    } catch (const std::exception &e) {
        failure = QString::fromLocal8Bit(e.what());
    } catch (...) {
        failure = tr("Unknown error.");
    }

    const QString note = m_notes.value(path);
    if (!failed && !note.isEmpty()) {
        // The copy and the item as they now are: after a kill, the next login
        // writes back only what came after this, and only over this.
        try {
            WorkingCopyNote::of(file, vault, path).write(note);
        } catch (...) {
            // The old note no longer matches the item: the next login keeps a
            // left edit beside it, never over it.
        }
    }

    if (failed)
        m_failures.insert(path, failure);
    else
        m_failures.remove(path);
    const QPointer<ZORFileWatcher> self(this);
    if (failed && failureOut) {
        *failureOut = failure;
    } else if (failed) {
        QMessageBox box(QMessageBox::Warning, tr("FileWatcher error"), failure, QMessageBox::Ok);
        box.exec();
        // The box ran its own event loop: anything may have changed meanwhile.
        if (!self)
            return false;
    }
    m_busy.remove(path);

    // Watched again: an application that replaced the file made the
    // file-system watcher forget the path.
    if (!m_files.contains(path))
        return !failed;
    m_watcher->removePath(path);
    m_watcher->addPath(path);
    if (m_changedWhileBusy.remove(path))
        QTimer::singleShot(0, this, [this, path] { on_fileChanged(path); });
    return !failed;
}

void ZORFileWatcher::drop(const QString &path)
{
    stopChecks(path);
    m_watcher->removePath(path);
    m_files.remove(path);
    m_changedWhileBusy.remove(path);
    m_dropped.insert(path);
}

void ZORFileWatcher::stopChecks(const QString &path)
{
    const auto pending = m_pending.find(path);
    if (pending == m_pending.end())
        return;
    // May run inside the timer's own timeout.
    pending->timer->stop();
    pending->timer->deleteLater();
    m_pending.erase(pending);
}

ZORVault *ZORFileWatcher::attachedVault(const ZORFile *file)
{
    ZORVault *vault = nullptr;
    // The listing links, not the parent links: they are cleared when an item
    // is taken out or its container destroyed.
    for (const ZORItem *item = file; item;) {
        ZORItemContainer *container = item->GetListingContainer();
        if (!container)
            return nullptr;
        if (container == ZORFileSystem::getInstance())
            return vault && vault->isLoaded() ? vault : nullptr;
        if (!vault)
            vault = qobject_cast<ZORVault *>(container);
        item = container;
    }
    return nullptr;
}
