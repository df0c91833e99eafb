#include "DriveBackup.h"

#include "platform/FileUtils.h"
#include "platform/IniText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

namespace
{
const QString SystemFiles = QStringLiteral("System Files");
// Our own working folders inside a backup folder, found again by prefix.
const QString WorkPrefix = QStringLiteral(".tarnwell-backup-");
const QString AsidePrefix = QStringLiteral(".tarnwell-aside-");
const qint64 Piece = 1 << 20;

QStringList namesIn(const QString &folder, const QString &pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

// A fresh file only: nothing in the working folder is replaced.
bool streamCopy(const QString &source, const QString &target, const std::function<void()> &between)
{
    QFile in(source);
    QFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const qint64 size = in.size();
    qint64 done = 0;
    while (done < size) {
        const QByteArray piece = in.read(Piece);
        if (piece.isEmpty() || out.write(piece) != piece.size())
            return false;
        done += piece.size();
        if (between)
            between();
    }
    if (!out.flush())
        return false;
    out.close();
    return out.error() == QFileDevice::NoError && QFileInfo(target).size() == size;
}

bool syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    const bool ok = ::syncfs(fd) == 0;
    ::close(fd);
    return ok;
}

// The entries of a backup folder that a new backup replaces, relative to it.
QStringList replacedEntries(const QString &folder)
{
    QStringList entries;
    if (QFileInfo(folder + QStringLiteral("/backup.zor")).isFile())
        entries << QStringLiteral("backup.zor");
    for (const QString &name : namesIn(folder, QStringLiteral("*.dat")))
        entries << name;
    const QString system = folder + QLatin1Char('/') + SystemFiles;
    const QStringList dotted =
        QDir(system).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : dotted)
        if (name.contains(QLatin1Char('.')))
            entries << SystemFiles + QLatin1Char('/') + name;
    return entries;
}

// Renames done so far, undone in reverse on failure.
class Moves
{
public:
    bool move(const QString &from, const QString &to)
    {
        if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
            return false;
        m_done.append({from, to});
        return true;
    }
    void undo()
    {
        for (int i = m_done.size() - 1; i >= 0; --i)
            ::rename(QFile::encodeName(m_done.at(i).second).constData(),
                     QFile::encodeName(m_done.at(i).first).constData());
        m_done.clear();
    }

private:
    QList<QPair<QString, QString>> m_done;
};
} // namespace

QList<DriveBackup::Entry> DriveBackup::plan(const QString &serial, const QString &keyFile,
                                            const QString &systemFolder, const QStringList &vaultFolders)
{
    QList<Entry> entries;
    QHash<QString, int> byTarget;
    const auto add = [&](const QString &source, const QString &target, bool compare) {
        const auto found = byTarget.constFind(target);
        if (found != byTarget.cend()) {
            entries[found.value()].source = source;
            return;
        }
        byTarget.insert(target, entries.size());
        entries.append({source, target, compare});
    };
    const QString system = SystemFiles + QLatin1Char('/');
    if (QFileInfo(keyFile).isFile())
        add(keyFile, system + serial + QStringLiteral(".zok"), true);
    for (const QString &name : namesIn(systemFolder, QStringLiteral("*.zor")))
        add(systemFolder + QLatin1Char('/') + name, system + name, true);
    if (QFileInfo(systemFolder + QStringLiteral("/pwd.dat")).isFile())
        add(systemFolder + QStringLiteral("/pwd.dat"), system + QStringLiteral("pwd.dat"), true);
    // Folders are compared by their first character with the system folder's,
    // which every absolute path here shares.
    const QChar first = systemFolder.isEmpty() ? QChar() : systemFolder.at(0);
    for (const QString &folder : vaultFolders) {
        if (folder.isEmpty() || folder.at(0) != first)
            continue;
        const QString indexes = folder + QLatin1Char('/') + SystemFiles;
        for (const QString &name : namesIn(indexes, QStringLiteral("*.idx")))
            add(indexes + QLatin1Char('/') + name, system + name, true);
        for (const QString &name : namesIn(folder, QStringLiteral("*.dat")))
            add(folder + QLatin1Char('/') + name, name, false);
    }
    return entries;
}

bool DriveBackup::isBackup(const QString &folder)
{
    return QFileInfo(folder + QStringLiteral("/backup.zor")).isFile() ||
           !namesIn(folder + QLatin1Char('/') + SystemFiles, QStringLiteral("*.zok")).isEmpty();
}

bool DriveBackup::holdsOtherFiles(const QString &folder)
{
    const QStringList entries = replacedEntries(folder);
    for (const QString &entry : entries)
        if (entry != QLatin1String("backup.zor"))
            return true;
    return false;
}

void DriveBackup::removeLeftovers(const QString &folder)
{
    const QStringList names = QDir(folder).entryList({WorkPrefix + QLatin1Char('*'), AsidePrefix + QLatin1Char('*')},
                                                     QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : names)
        FileUtils::removeDir(folder + QLatin1Char('/') + name);
}

QString DriveBackup::backupDate(const QString &folder)
{
    const QString path = folder + QStringLiteral("/backup.zor");
    // A backup folder is outside input: checked before QSettings parses it.
    if (!IniText::fileStoresOnlyDates(path))
        return QString();
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Backup"));
    return settings.value(QStringLiteral("BackupDate")).toString();
}

QString DriveBackup::write(const QString &folder, const QList<Entry> &plan, const QDate &date,
                           const std::function<void()> &between)
{
    removeLeftovers(folder);
    QTemporaryDir work(folder + QLatin1Char('/') + WorkPrefix + QStringLiteral("XXXXXX"));
    const QString failedFolder = folder + QLatin1Char('/') + SystemFiles;
    if (!work.isValid() || !QDir().mkpath(work.path() + QLatin1Char('/') + SystemFiles))
        return failedFolder;

    const QString dateFile = work.path() + QStringLiteral("/backup.zor");
    {
        QSettings settings(dateFile, QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("Backup"));
        settings.setValue(QStringLiteral("BackupDate"), date.toString(QStringLiteral("dd MMM yyyy")));
        settings.endGroup();
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return folder + QStringLiteral("/backup.zor");
    }
    for (const Entry &entry : plan) {
        const QString target = work.path() + QLatin1Char('/') + entry.target;
        if (!streamCopy(entry.source, target, between) ||
            (entry.compareBytes && !FileUtils::sameContents(entry.source, target)))
            return entry.source;
    }
    if (!syncFolder(work.path()))
        return failedFolder;

    QTemporaryDir aside(folder + QLatin1Char('/') + AsidePrefix + QStringLiteral("XXXXXX"));
    if (!aside.isValid() || !QDir().mkpath(aside.path() + QLatin1Char('/') + SystemFiles) ||
        !QDir().mkpath(folder + QLatin1Char('/') + SystemFiles))
        return failedFolder;
    Moves moves;
    for (const QString &entry : replacedEntries(folder)) {
        if (!moves.move(folder + QLatin1Char('/') + entry, aside.path() + QLatin1Char('/') + entry)) {
            moves.undo();
            return folder + QLatin1Char('/') + entry;
        }
    }
    for (const QString &entry : replacedEntries(work.path())) {
        if (!moves.move(work.path() + QLatin1Char('/') + entry, folder + QLatin1Char('/') + entry)) {
            moves.undo();
            return folder + QLatin1Char('/') + entry;
        }
    }
    return QString();
}
