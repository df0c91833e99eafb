#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class QFileSystemWatcher;
class QTimer;
class ZORFile;
class ZORVault;

// Watches the plain working copies of vault files opened in other applications
// and encrypts a saved copy back into its item's payload. Every copy is wiped
// when the working drive goes away and when the watcher is destroyed.
//
// The items belong to the vault tree and may be deleted, or their vault
// unloaded, while their copies stay open: a notice acts only on an item that
// still exists and is still listed up to the root in a loaded vault.
class ZORFileWatcher : public QObject
{
    Q_OBJECT

public:
    ZORFileWatcher();
    ~ZORFileWatcher() override;

    // A path already watched keeps its first item. `note` names the file
    // that tells a later run what the copy belongs to; it goes with the copy.
    void addFile(const QString &path, ZORFile *file, const QString &note = QString());
    // Stops watching; the copy and its note stay on disk.
    void removeFile(const QString &path);
    bool isBeingWatched(const QString &path) const;
    // Wipes and removes every copy, with its note, and forgets them all.
    void removeWatchingFiles();
    // Encrypts back every copy saved since its last write-back, whether or
    // not its notice has come yet (before a lock takes the vaults and keys).
    void writeBackChanged();

    // How many times a vanished copy is looked for, and the pause between looks:
    // an application that saves by writing a new file and renaming it over the
    // copy leaves it missing for a moment.
    static constexpr int ExistenceChecks = 11;
    static constexpr int CheckIntervalMs = 100;

private slots:
    void on_fileChanged(const QString &path);

private:
    friend class ZORFileWatcherTestAccess;

    // The next look for a vanished copy.
    void checkAgain(const QString &path);
    // Encrypts the copy into its item, shows a failure, and watches the path again.
    void writeBack(const QString &path);
    // Stops watching a path whose item is gone; the copy is still wiped with the rest.
    void drop(const QString &path);
    void stopChecks(const QString &path);
    // The loaded vault holding the file while every container up to the root lists it.
    static ZORVault *attachedVault(const ZORFile *file);

    QFileSystemWatcher *m_watcher;
    QHash<QString, QPointer<ZORFile>> m_files;
    // Copies whose item went away: no longer watched, but still plain text to wipe.
    QSet<QString> m_dropped;
    QHash<QString, QString> m_notes;

    struct PendingCheck {
        QTimer *timer;
        int checks;
    };
    QHash<QString, PendingCheck> m_pending;
    // Paths being written back (the error box runs its own event loop), and
    // those changed again meanwhile.
    QSet<QString> m_busy;
    QSet<QString> m_changedWhileBusy;
};
