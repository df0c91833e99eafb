#pragma once

#include <QFile>
#include <QObject>
#include <QSet>
#include <QString>

class QFileSystemWatcher;
class QSocketNotifier;

// Notices volumes coming and going and raises MainWindowState::isMount and
// isUnmount; the main window's drive timer acts on them. With simulated drives
// it watches their folder and compares its subfolders; otherwise it watches the
// mount table, which the kernel marks with an exceptional condition whenever a
// mount is added or removed, and compares the mount points. Flags are only ever
// raised here, never cleared.
class MountWatcher : public QObject
{
    Q_OBJECT

public:
    // Watches the device source in use now.
    explicit MountWatcher(QObject *parent = nullptr);
    ~MountWatcher() override;

    // Compares the volumes present with those seen last and raises the flags
    // for the differences. The drive timer calls it on every tick, in case a
    // notice was lost.
    void check();

    // The simulated drives' folder, or the mount table's path.
    QString watchedPath() const { return m_path; }
    bool isSimulated() const { return m_simulated; }

private:
    // False when the volumes could not be listed: nothing is compared then.
    bool volumes(QSet<QString> *out) const;

    bool m_simulated = false;
    QString m_path;
    QSet<QString> m_known;
    QFileSystemWatcher *m_folderWatcher = nullptr;
    QFile m_table;
    QSocketNotifier *m_notifier = nullptr;
};
