/*
 * Clears abandoned temporary copies of notes from one folder in three passes: collect the names
 * that match, ask once which are still open for writing, then remove the rest. The folder is
 * synced and the count logged only if something went.
 */
#include "NoteLeftovers.h"

#include "DriveFile.h"
#include "FileUtils.h"
#include "OpenWriters.h"
#include "SyncBatch.h"
#include "ZORLogger.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

int NoteLeftovers::remove(const QString &folder, const std::function<bool(const QString &)> &isNote, Content content)
{
    if (folder.isEmpty())
        return 0;
    static const QRegularExpression form(QStringLiteral("^(.+)%1$").arg(DriveFile::temporarySuffixPattern()));
    QStringList found;
    const QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = form.match(name);
        // The suffix must match to the end of the name; what precedes it is the note name the
        // caller judges.
        if (match.hasMatch() && isNote(match.captured(1)))
            found << folder + QLatin1Char('/') + name;
    }
    if (found.isEmpty())
        return 0;
    // A writer still at work holds its new file open: it renames it itself.
    const QSet<QString> held = OpenWriters::current()->heldForWriting(found);
    int removed = 0;
    for (const QString &path : qAsConst(found)) {
        if (held.contains(path))
            continue;
        const QByteArray name = QFile::encodeName(path);
        struct stat st;
        // lstat describes a link itself, so a link to a folder is unlinked, not skipped as a
        // folder. A name that vanished since the listing is passed over uncounted.
        if (::lstat(name.constData(), &st) != 0 || S_ISDIR(st.st_mode))
            continue;
        const bool gone = content == Content::Plain && S_ISREG(st.st_mode) ? FileUtils::wipeAway(path)
                                                                           : ::unlink(name.constData()) == 0;
        if (gone)
            ++removed;
    }
    if (removed > 0) {
        SyncBatch::syncFolder(folder);
        ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
            << "removed" << removed << "unfinished copies of notes";
    }
    return removed;
}
