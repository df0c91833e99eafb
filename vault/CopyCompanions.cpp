#include "CopyCompanions.h"

#include "platform/DriveFile.h"
#include "platform/FileUtils.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// vim's swap names run ".swp", ".swo" ... ".swa", then ".svz" and on.
bool isVimSwap(const QString &copyName, const QString &name)
{
    const QString stem = QLatin1Char('.') + copyName + QStringLiteral(".s");
    if (name.size() != stem.size() + 2 || !name.startsWith(stem))
        return false;
    const QChar second = name.at(stem.size());
    const QChar third = name.at(stem.size() + 1);
    return second >= QLatin1Char('a') && second <= QLatin1Char('w') && third >= QLatin1Char('a') &&
           third <= QLatin1Char('z');
}

// vim's look whether it may write in the folder: "4913", then 123 more
// while that name is taken. vim makes it empty and removes it at once: one
// with content is somebody's file of that name.
bool isVimWriteTest(const QString &name, qint64 size)
{
    if (size != 0)
        return false;
    bool number = false;
    const qint64 n = name.toLongLong(&number);
    return number && name.size() < 10 && !name.startsWith(QLatin1Char('+')) && n >= 4913 && (n - 4913) % 123 == 0;
}

// Office's owner file: "~$" over the name's first two letters where the
// name is long enough, else before it.
bool isOfficeOwner(const QString &copyName, const QString &name)
{
    if (!name.startsWith(QStringLiteral("~$")) || name.size() < 3)
        return false;
    const QString rest = name.mid(2);
    return rest == copyName || (copyName.size() == rest.size() + 2 && copyName.endsWith(rest)) ||
           (copyName.size() == rest.size() + 1 && copyName.endsWith(rest));
}

// Entries directly in `folder`, with their status as lstat gives it; read
// whole before any is handed on, so `take` may remove them.
template <typename Take> void eachEntry(const QString &folder, Take take)
{
    const QByteArray path = QFile::encodeName(folder);
    DIR *dir = ::opendir(path.constData());
    if (!dir)
        return;
    QList<QPair<QByteArray, struct stat>> entries;
    while (const struct dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        struct stat st;
        if (::lstat((path + '/' + name).constData(), &st) == 0)
            entries.append(qMakePair(name, st));
    }
    ::closedir(dir);
    for (const auto &entry : qAsConst(entries))
        take(QFile::decodeName(entry.first), entry.second);
}

// The documents `name` may be a companion of, by its form.
QStringList documentsFor(const QString &name)
{
    QStringList documents;
    const int n = name.size();
    if (n < 2)
        return documents;
    if (name.endsWith(QLatin1Char('~'))) {
        documents << name.chopped(1);
        if (name.startsWith(QLatin1Char('.')))
            documents << name.mid(1, n - 2);
        static const QRegularExpression numbered(QStringLiteral("^(.+)\\.~[0-9]+~$"));
        const QRegularExpressionMatch match = numbered.match(name);
        if (match.hasMatch())
            documents << match.captured(1);
    }
    if (n > 2 && name.startsWith(QLatin1Char('#')) && name.endsWith(QLatin1Char('#')))
        documents << name.mid(1, n - 2);
    if (name.startsWith(QStringLiteral(".#")))
        documents << name.mid(2);
    if (name.startsWith(QStringLiteral(".~lock.")) && name.endsWith(QLatin1Char('#')))
        documents << name.mid(7, n - 8);
    if (name.startsWith(QLatin1Char('.')) && name.endsWith(QStringLiteral(".kate-swp")))
        documents << name.mid(1, n - 10);
    if (n > 5 && name.startsWith(QLatin1Char('.')) && name.at(n - 4) == QLatin1Char('.') &&
        name.at(n - 3) == QLatin1Char('s'))
        documents << name.mid(1, n - 5);
    return documents;
}
} // namespace

bool CopyCompanions::isCompanion(const QString &copyName, const QString &name, qint64 size)
{
    if (copyName.isEmpty() || name.isEmpty() || name == copyName)
        return false;
    if (isVimSwap(copyName, name) || isVimWriteTest(name, size) || isOfficeOwner(copyName, name))
        return true;
    const QString exact[] = {
        copyName + QLatin1Char('~'),                               // vim, emacs and others: backup
        QLatin1Char('#') + copyName + QLatin1Char('#'),            // emacs: auto-save
        QStringLiteral(".#") + copyName,                           // emacs: lock
        QStringLiteral(".~lock.") + copyName + QLatin1Char('#'),   // office suites: lock
        QLatin1Char('.') + copyName + QStringLiteral(".kate-swp"), // kate and its kin: swap
        QLatin1Char('.') + copyName + QLatin1Char('~'),            // hidden backups
    };
    for (const QString &form : exact)
        if (name == form)
            return true;
    // emacs: numbered backups, "name.~3~".
    static const QRegularExpression numbered(QStringLiteral("^\\.~[0-9]+~$"));
    return name.startsWith(copyName) && numbered.match(name.mid(copyName.size())).hasMatch();
}

bool CopyCompanions::isOwnTemporary(const QString &name)
{
    // A copy being deciphered (".{uuid}.tmp"), the item's content deciphered
    // to compare (". and 32 hexadecimal digits"), a drive writer's new file.
    // In lower case, as QUuid writes them.
    static const QRegularExpression forms(QStringLiteral("^(\\.\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-"
                                                         "[0-9a-f]{12}\\}\\.tmp|\\.[0-9a-f]{32}|.+%1)$")
                                              .arg(DriveFile::temporarySuffixPattern()));
    return forms.match(name).hasMatch();
}

bool CopyCompanions::isCompanionAmong(const QString &name, const QSet<QString> &names, qint64 size)
{
    if (isVimWriteTest(name, size))
        return !names.isEmpty();
    const QStringList documents = documentsFor(name);
    for (const QString &document : documents)
        if (document != name && names.contains(document) && isCompanion(document, name, size))
            return true;
    if (name.startsWith(QStringLiteral("~$")))
        for (const QString &document : names)
            if (document != name && isOfficeOwner(document, name))
                return true;
    return false;
}

bool CopyCompanions::isOwnFolder(const QString &name)
{
    static const QRegularExpression form(QStringLiteral("^\\.[0-9a-f]{32}$"));
    return form.match(name).hasMatch();
}

void CopyCompanions::walk(const QString &folder, const QString &copyName,
                          const std::function<bool(const Entry &)> &visit)
{
    // Folder by folder, the deepest first out: no recursion however deep
    // the folders go.
    QStringList pending{QString()};
    while (!pending.isEmpty()) {
        const QString below = pending.takeLast();
        const bool top = below.isEmpty();
        QList<QPair<QString, struct stat>> entries;
        eachEntry(top ? folder : folder + QLatin1Char('/') + below,
                  [&](const QString &name, const struct stat &st) { entries.append(qMakePair(name, st)); });
        QSet<QString> names;
        for (const auto &entry : qAsConst(entries))
            names.insert(entry.first);
        // The copy may be away for a moment while a save renames a new file
        // over it: its companions stay its own.
        if (top && !copyName.isEmpty())
            names.insert(copyName);
        for (const auto &entry : qAsConst(entries)) {
            const QString &name = entry.first;
            const bool file = !S_ISDIR(entry.second.st_mode);
            const qint64 size = S_ISREG(entry.second.st_mode) ? qint64(entry.second.st_size) : -1;
            const bool companion =
                file && ((top && isCompanion(copyName, name, size)) || isCompanionAmong(name, names, size));
            const QString path = top ? name : below + QLatin1Char('/') + name;
            if (!visit(Entry{path, name, entry.second, top, companion}))
                return;
            if (!file && !(top && isOwnFolder(name)))
                pending << path;
        }
    }
}

QStringList CopyCompanions::lookedAt(const QString &folder, const QString &copyName)
{
    QStringList paths{folder + QLatin1Char('/') + copyName};
    walk(folder, copyName, [&](const Entry &entry) {
        if (S_ISREG(entry.status.st_mode) && !entry.companion && !(entry.top && entry.name == copyName))
            paths << folder + QLatin1Char('/') + entry.below;
        return true;
    });
    return paths;
}

QStringList CopyCompanions::savedBeside(const QString &folder, const QString &copyName)
{
    QStringList saved;
    walk(folder, copyName, [&](const Entry &entry) {
        if (S_ISREG(entry.status.st_mode) && !entry.companion && !FileUtils::isWipeLeftover(entry.name) &&
            !(entry.top && (entry.name == copyName || isOwnTemporary(entry.name))))
            saved << entry.below;
        return true;
    });
    saved.sort();
    return saved;
}

void CopyCompanions::removeAllBut(const QString &folder, const QString &copyName, const QStringList &kept)
{
    QSet<QString> leading;
    for (const QString &path : kept)
        for (int at = path.indexOf(QLatin1Char('/')); at > 0; at = path.indexOf(QLatin1Char('/'), at + 1))
            leading.insert(path.left(at));
    const QSet<QString> files(kept.cbegin(), kept.cend());
    // Folder by folder, the deepest last; each folder's entries as one look
    // gives them, judged by that look (a file renamed over a companion's
    // name since savedBeside() looked is the user's).
    QStringList pending{QString()};
    QStringList emptied;
    while (!pending.isEmpty()) {
        const QString below = pending.takeLast();
        const bool top = below.isEmpty();
        const QString at = top ? folder : folder + QLatin1Char('/') + below;
        QList<QPair<QString, struct stat>> entries;
        eachEntry(at, [&](const QString &name, const struct stat &st) { entries.append(qMakePair(name, st)); });
        QSet<QString> names;
        for (const auto &entry : qAsConst(entries))
            names.insert(entry.first);
        if (top && !copyName.isEmpty())
            names.insert(copyName);
        for (const auto &entry : qAsConst(entries)) {
            const QString &name = entry.first;
            const struct stat &st = entry.second;
            const QString path = top ? name : below + QLatin1Char('/') + name;
            // Only the very file this look judged is wiped: one put at its
            // name since is the user's.
            FileUtils::Judged judged{quint64(st.st_dev), quint64(st.st_ino), quint32(st.st_mode & S_IFMT), false};
            if (S_ISDIR(st.st_mode)) {
                // The program's own folder holds nothing of the user's.
                if (top && isOwnFolder(name) && !leading.contains(path)) {
                    FileUtils::wipeAway(folder + QLatin1Char('/') + path, judged);
                } else {
                    pending << path;
                    if (!leading.contains(path))
                        emptied << path;
                }
                continue;
            }
            if (S_ISREG(st.st_mode)) {
                if (files.contains(path))
                    continue;
                const auto companionAt = [&](qint64 size) {
                    return (top && isCompanion(copyName, name, size)) || isCompanionAmong(name, names, size);
                };
                const bool companion = companionAt(qint64(st.st_size));
                const bool own = FileUtils::isWipeLeftover(name) || (top && (name == copyName || isOwnTemporary(name)));
                if (!companion && !own)
                    continue;
                // A companion only while empty (vim's write test) with
                // content by then is the user's.
                judged.mustBeEmpty = !own && st.st_size == 0 && !companionAt(1);
            }
            FileUtils::wipeAway(folder + QLatin1Char('/') + path, judged);
        }
    }
    // The folders made there that held nothing the user keeps, the deepest first.
    std::sort(emptied.begin(), emptied.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &path : qAsConst(emptied))
        ::rmdir(QFile::encodeName(folder + QLatin1Char('/') + path).constData());
}
