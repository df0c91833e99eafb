#include "DriveRestore.h"

#include "platform/FileUtils.h"
#include "platform/ZORLogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace
{
const QString StagingPrefix = QStringLiteral(".tarnwell-restore-");

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

bool present(const QString &path)
{
    struct stat st;
    return ::lstat(encoded(path).constData(), &st) == 0;
}

bool move(const QString &from, const QString &to)
{
    return ::rename(encoded(from).constData(), encoded(to).constData()) == 0;
}
} // namespace

DriveRestore::DriveRestore(const QString &stagingParent) : m_parent(stagingParent) {}

DriveRestore::~DriveRestore()
{
    drop();
}

void DriveRestore::copy(const QString &source, const QString &target, bool compareBytes)
{
    Copy entry;
    entry.source = source;
    entry.target = target;
    entry.compareBytes = compareBytes;
    const QFileInfo from(source);
    const QFileInfo to(target);
    entry.size = from.size();
    entry.unchanged = from.isFile() && to.isFile() && !to.isSymLink() && from.size() == to.size() &&
                      FileUtils::sameContents(source, target);
    m_copies.append(entry);
}

void DriveRestore::remove(const QString &path)
{
    if (present(path))
        m_removals.append(path);
}

int DriveRestore::filesToStage() const
{
    int count = 0;
    for (const Copy &entry : m_copies)
        count += entry.unchanged ? 0 : 1;
    return count;
}

qint64 DriveRestore::bytesToStage() const
{
    qint64 bytes = 0;
    for (const Copy &entry : m_copies)
        bytes += entry.unchanged ? 0 : entry.size;
    return bytes;
}

qint64 DriveRestore::largestToStage() const
{
    qint64 largest = 0;
    for (const Copy &entry : m_copies)
        if (!entry.unchanged)
            largest = qMax(largest, entry.size);
    return largest;
}

QString DriveRestore::stage(const std::function<void()> &between)
{
    drop();
    QTemporaryDir staging(m_parent + QLatin1Char('/') + StagingPrefix + QStringLiteral("XXXXXX"));
    if (!staging.isValid())
        return m_parent;
    staging.setAutoRemove(false);
    m_staging = staging.path();
    if (!QDir().mkdir(m_staging + QStringLiteral("/new")) || !QDir().mkdir(m_staging + QStringLiteral("/old"))) {
        drop();
        return m_parent;
    }
    for (int i = 0; i < m_copies.size(); ++i) {
        const Copy &entry = m_copies.at(i);
        if (entry.unchanged)
            continue;
        const QString staged = m_staging + QStringLiteral("/new/") + QString::number(i);
        const FileUtils::FreshCopy copied = FileUtils::copyFresh(entry.source, staged, between);
        const bool whole = copied == FileUtils::FreshCopy::Whole && QFileInfo(staged).size() == entry.size &&
                           (!entry.compareBytes || FileUtils::sameContents(entry.source, staged));
        if (!whole) {
            drop();
            return copied == FileUtils::FreshCopy::SourceFailed ? entry.source : entry.target;
        }
        if (between)
            between();
    }
    if (!FileUtils::syncFileSystem(m_staging)) {
        drop();
        return m_parent;
    }
    return QString();
}

QString DriveRestore::commit(bool *putBack)
{
    *putBack = true;
    QList<QPair<QString, QString>> moved;
    QString failed;
    const auto moveAndNote = [&moved, &failed](const QString &from, const QString &to, const QString &named) {
        if (!move(from, to)) {
            failed = named;
            return false;
        }
        moved.append({from, to});
        return true;
    };
    for (int i = 0; i < m_copies.size() && failed.isEmpty(); ++i) {
        const Copy &entry = m_copies.at(i);
        if (entry.unchanged)
            continue;
        const QString number = QString::number(i);
        if (present(entry.target) &&
            !moveAndNote(entry.target, m_staging + QStringLiteral("/old/c") + number, entry.target))
            break;
        moveAndNote(m_staging + QStringLiteral("/new/") + number, entry.target, entry.target);
    }
    for (int i = 0; i < m_removals.size() && failed.isEmpty(); ++i)
        moveAndNote(m_removals.at(i), m_staging + QStringLiteral("/old/r") + QString::number(i), m_removals.at(i));
    if (failed.isEmpty()) {
        FileUtils::syncFileSystem(m_parent);
        return QString();
    }
    for (int i = moved.size() - 1; i >= 0; --i) {
        if (!move(moved.at(i).second, moved.at(i).first)) {
            *putBack = false;
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "could not put back" << moved.at(i).first << "from" << moved.at(i).second;
        }
    }
    FileUtils::syncFileSystem(m_parent);
    // What could not be put back stays in the staging folder for the user.
    if (*putBack)
        drop();
    else
        m_staging.clear();
    return failed;
}

void DriveRestore::finish(const std::function<void(int, int)> &step)
{
    if (m_staging.isEmpty())
        return;
    const QString old = m_staging + QStringLiteral("/old");
    const QStringList names = QDir(old).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (int i = 0; i < names.size(); ++i) {
        if (step)
            step(i, names.size());
        FileUtils::removeFile(old + QLatin1Char('/') + names.at(i));
    }
    drop();
}

void DriveRestore::drop()
{
    if (!m_staging.isEmpty())
        FileUtils::removeDir(m_staging);
    m_staging.clear();
}

void DriveRestore::removeLeftovers(const QString &stagingParent)
{
    const QStringList names =
        QDir(stagingParent)
            .entryList({StagingPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : names)
        FileUtils::removeDir(stagingParent + QLatin1Char('/') + name);
}
