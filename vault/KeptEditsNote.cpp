#include "KeptEditsNote.h"

#include "DriveFile.h"
#include "FileUtils.h"
#include "WorkingCopyNote.h"
#include "ZORLogger.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

KeptEditsNote::Edits KeptEditsNote::read(const QString &path)
{
    Edits edits;
    if (path.isEmpty() || !DriveFile::isPresent(path))
        return edits;
    QFile file;
    struct stat st {
    };
    if (!DriveFile::openRead(file, path) || ::fstat(file.handle(), &st) != 0 || st.st_uid != ::geteuid() ||
        st.st_size > MaxBytes) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "note of kept edits left alone, not a small regular file of this user:" << path;
        return edits;
    }
    const QByteArray text = file.read(MaxBytes + 1);
    if (file.error() != QFileDevice::NoError || text.size() > MaxBytes)
        return edits;
    for (const QByteArray &line : text.split('\n')) {
        const int tab = line.indexOf('\t');
        const QString folder = QString::fromUtf8(line.left(tab));
        if (tab < 0 || !WorkingCopyNote::isCopyFolderName(folder))
            continue;
        edits.insert(folder, QUrl::fromPercentEncoding(line.mid(tab + 1)));
    }
    return edits;
}

bool KeptEditsNote::write(const QString &path, const Edits &edits)
{
    if (path.isEmpty())
        return false;
    if (edits.isEmpty())
        return ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT;
    // In a fixed order: the same edits make the same file.
    QStringList folders = edits.keys();
    std::sort(folders.begin(), folders.end());
    QByteArray text;
    for (const QString &folder : qAsConst(folders)) {
        const QByteArray line = folder.toUtf8() + '\t' + QUrl::toPercentEncoding(edits.value(folder)) + '\n';
        if (text.size() + line.size() > MaxBytes)
            break;
        text += line;
    }
    DriveSaveFile file(path);
    file.setFileMode(0600);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && FileUtils::commitSaveFile(file);
}

bool KeptEditsNote::add(const QString &path, const Edits &edits)
{
    if (edits.isEmpty())
        return true;
    Edits all = read(path);
    for (auto it = edits.constBegin(); it != edits.constEnd(); ++it)
        all.insert(it.key(), it.value());
    return write(path, all);
}
