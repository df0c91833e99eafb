#include "MountWatcher.h"

#include "DeviceSource.h"
#include "MainWindowState.h"
#include "MountTable.h"
#include "SimulatedDeviceSource.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSocketNotifier>

MountWatcher::MountWatcher(QObject *parent) : QObject(parent)
{
    const std::shared_ptr<DeviceSource> source = DeviceSource::current();
    if (const auto *simulated = dynamic_cast<const SimulatedDeviceSource *>(source.get())) {
        m_simulated = true;
        m_path = simulated->folder();
        m_folderWatcher = new QFileSystemWatcher(this);
        if (QFileInfo(m_path).isDir())
            m_folderWatcher->addPath(m_path);
        connect(m_folderWatcher, &QFileSystemWatcher::directoryChanged, this, &MountWatcher::check);
    } else {
        m_path = MountTable::path();
        m_table.setFileName(m_path);
        // Kept open: the kernel reports a change of the table to the readers
        // that have it open. A plain file (a test's table) never reports one,
        // and the timer's check still sees its changes.
        if (m_table.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            m_notifier = new QSocketNotifier(m_table.handle(), QSocketNotifier::Exception, this);
            connect(m_notifier, &QSocketNotifier::activated, this, &MountWatcher::check);
        }
    }
    volumes(&m_known);
}

MountWatcher::~MountWatcher() = default;

bool MountWatcher::volumes(QSet<QString> *out) const
{
    out->clear();
    if (m_simulated) {
        const QDir folder(m_path);
        if (m_path.isEmpty() || !folder.exists())
            return false;
        // Hidden names are drives still being prepared: not attached yet.
        const QStringList names = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &name : names)
            out->insert(name);
        return true;
    }
    QVector<MountEntry> entries;
    if (!MountTable::read(&entries))
        return false;
    for (const MountEntry &entry : qAsConst(entries))
        out->insert(entry.mountPoint);
    return true;
}

void MountWatcher::check()
{
    // A folder removed and made again is no longer watched.
    if (m_folderWatcher && !m_folderWatcher->directories().contains(m_path) && QFileInfo(m_path).isDir())
        m_folderWatcher->addPath(m_path);
    QSet<QString> now;
    if (!volumes(&now))
        return;
    if (!(now - m_known).isEmpty())
        MainWindowState::isMount = true;
    if (!(m_known - now).isEmpty())
        MainWindowState::isUnmount = true;
    m_known = now;
}
