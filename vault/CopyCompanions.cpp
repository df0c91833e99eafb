#include "CopyCompanions.h"

#include "platform/DriveFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <dirent.h>
#include <sys/stat.h>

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
// while that name is taken.
bool isVimWriteTest(const QString &name)
{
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

// Entries directly in `folder`, with their kind as lstat gives it.
template <typename Take> void eachEntry(const QString &folder, Take take)
{
    const QByteArray path = QFile::encodeName(folder);
    DIR *dir = ::opendir(path.constData());
    if (!dir)
        return;
    while (const struct dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        struct stat st;
        if (::lstat((path + '/' + name).constData(), &st) != 0)
            continue;
        take(QFile::decodeName(name), st.st_mode);
    }
    ::closedir(dir);
}
} // namespace

bool CopyCompanions::isCompanion(const QString &copyName, const QString &name)
{
    if (copyName.isEmpty() || name.isEmpty() || name == copyName)
        return false;
    if (isVimSwap(copyName, name) || isVimWriteTest(name) || isOfficeOwner(copyName, name))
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
    static const QRegularExpression forms(QStringLiteral("^(\\.\\{[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-"
                                                         "fA-F]{4}-[0-9a-fA-F]{12}\\}\\.tmp|\\.[0-9a-fA-F]{32}|"
                                                         ".+%1)$")
                                              .arg(DriveFile::temporarySuffixPattern()));
    return forms.match(name).hasMatch();
}

QStringList CopyCompanions::lookedAt(const QString &folder, const QString &copyName)
{
    QStringList paths{folder + QLatin1Char('/') + copyName};
    eachEntry(folder, [&](const QString &name, mode_t mode) {
        if (name != copyName && !isCompanion(copyName, name) && (S_ISREG(mode) || S_ISDIR(mode)))
            paths << folder + QLatin1Char('/') + name;
    });
    return paths;
}

QStringList CopyCompanions::savedBeside(const QString &folder, const QString &copyName)
{
    QStringList names;
    eachEntry(folder, [&](const QString &name, mode_t mode) {
        if (S_ISREG(mode) && name != copyName && !isCompanion(copyName, name) && !isOwnTemporary(name))
            names << name;
    });
    names.sort();
    return names;
}
