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

void ZORFileWatcher::removeWatchingFiles()
{
    // The table, not the file-system watcher's list: that one loses a path
    // whenever an application replaces the file.
    QStringList paths = m_files.keys();
    paths += m_dropped.values();
    for (const QString &path : qAsConst(paths)) {
        stopChecks(path);
        // A link is removed without wiping what it points to; a folder put in a
        // copy's place is not ours to remove.
        const QFileInfo copy(path);
        if (copy.isSymLink() || (copy.exists() && !copy.isDir()))
            FileUtils::remove(path, true);
        // The note holds no plain text; it goes once its copy is gone.
        const QString note = m_notes.value(path);
        if (!note.isEmpty() && !QFileInfo(path).isFile())
            FileUtils::remove(note, false);
    }
    const QStringList watched = m_watcher->files();
    if (!watched.isEmpty())
        m_watcher->removePaths(watched);
    m_files.clear();
    m_dropped.clear();
    m_notes.clear();
    m_changedWhileBusy.clear();
}

void ZORFileWatcher::writeBackChanged()
{
    const QStringList paths = m_files.keys();
    for (const QString &path : paths) {
        // Gone meanwhile (the error box of a write-back runs its own event
        // loop), or being written back already.
        if (!m_files.contains(path) || m_busy.contains(path))
            continue;
        const QPointer<ZORFile> file = m_files.value(path);
        if (!file || !attachedVault(file)) {
            drop(path);
            continue;
        }
        const QFileInfo copy(path);
        if (!copy.exists() || copy.lastModified().toSecsSinceEpoch() == file->GetModifiedDate().toSecsSinceEpoch())
            continue;
        stopChecks(path);
        writeBack(path);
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
        if (copy.exists() && copy.lastModified().toSecsSinceEpoch() == file->GetModifiedDate().toSecsSinceEpoch()) {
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

void ZORFileWatcher::writeBack(const QString &path)
{
    const QPointer<ZORFile> file = m_files.value(path);
    // Looked up again: the item may have gone during the wait.
    ZORVault *vault = file ? attachedVault(file) : nullptr;
    if (!vault) {
        drop(path);
        return;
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
        // The copy as it now is in the item: after a kill, the next login
        // writes back only what came after this.
        try {
            WorkingCopyNote::of(file, vault, path).write(note);
        } catch (...) {
            // The old note only makes the next login write the same bytes again.
        }
    }

    const QPointer<ZORFileWatcher> self(this);
    if (failed) {
        QMessageBox box(QMessageBox::Warning, tr("FileWatcher error"), failure, QMessageBox::Ok);
        box.exec();
        // The box ran its own event loop: anything may have changed meanwhile.
        if (!self)
            return;
    }
    m_busy.remove(path);

    // Watched again: an application that replaced the file made the
    // file-system watcher forget the path.
    if (!m_files.contains(path))
        return;
    m_watcher->removePath(path);
    m_watcher->addPath(path);
    if (m_changedWhileBusy.remove(path))
        QTimer::singleShot(0, this, [this, path] { on_fileChanged(path); });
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
