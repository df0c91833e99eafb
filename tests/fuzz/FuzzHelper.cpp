#include "FuzzHelper.h"

#include "CipherKeys.h"
#include "ZOR512Stream.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QVector>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <cerrno>
#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Fuzz {
namespace {

struct State {
    QCoreApplication *app = nullptr;
    QString folder;
    QVector<std::function<void()>> resets;
    std::unique_ptr<ZOR512Stream> engine;
    QByteArray key;
};

// Never destroyed: libFuzzer leaves through exit() at any point, after which
// the application object must not be torn down.
State &state()
{
    static State *s = new State;
    return *s;
}

// Fixed, not the built-in default: the targets never depend on the shipped key.
const char TestKey[] = "fuzz-key-0123456789abcdef-ABCDEFfuzz-key-0123456789abcdef-ABCDEF";

// The readers' debug lines would cost more than the reading.
void quiet(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtFatalMsg)
        fprintf(stderr, "%s\n", qPrintable(text));
}

// The entries of a folder, without "." and "..", each with whether it is a
// folder (a link to a folder counts as one and is not entered, as with
// QDirIterator). POSIX directly: Qt's directory classes cost more per input
// than most readers.
template <typename Visit>
void forEachEntry(const QByteArray &folder, Visit visit)
{
    DIR *d = ::opendir(folder.constData());
    if (!d)
        return;
    while (const dirent *e = ::readdir(d)) {
        if ((e->d_name[0] == '.' && e->d_name[1] == 0) ||
            (e->d_name[0] == '.' && e->d_name[1] == '.' && e->d_name[2] == 0))
            continue;
        const QByteArray entry = folder + '/' + e->d_name;
        bool isFolder = e->d_type == DT_DIR;
        bool isLink = e->d_type == DT_LNK;
        if (e->d_type == DT_UNKNOWN) {
            struct stat st;
            if (::lstat(entry.constData(), &st) == 0) {
                isFolder = S_ISDIR(st.st_mode);
                isLink = S_ISLNK(st.st_mode);
            }
        }
        visit(entry, isFolder, isLink);
    }
    ::closedir(d);
}

// Removes everything below the folder, leaving the folder.
void emptyFolder(const QByteArray &folder)
{
    forEachEntry(folder, [](const QByteArray &entry, bool isFolder, bool) {
        if (isFolder) {
            emptyFolder(entry);
            ::rmdir(entry.constData());
        } else {
            ::unlink(entry.constData());
        }
    });
}

void collectFiles(const QByteArray &folder, QMap<QString, QByteArray> &files)
{
    forEachEntry(folder, [&](const QByteArray &entry, bool isFolder, bool isLink) {
        struct stat st;
        if (isFolder)
            collectFiles(entry, files);
        else if (!isLink || ::stat(entry.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            files.insert(QFile::decodeName(entry), readFile(QFile::decodeName(entry)));
    });
}

void removeFolder()
{
    if (!state().folder.isEmpty())
        QDir(state().folder).removeRecursively();
}

} // namespace

void init(int *argc, char ***argv)
{
    State &s = state();
    // tmpfs keeps the file-based readers fast and the disk untouched.
    QString base = QStringLiteral("/dev/shm");
    if (!QFileInfo(base).isDir() || !QFileInfo(base).isWritable())
        base = QDir::tempPath();
    // Folders of runs that were killed are removed first.
    for (const QString &name : QDir(base).entryList({QStringLiteral("tw-fuzz-*")}, QDir::Dirs)) {
        const pid_t pid = pid_t(name.mid(8).toInt());
        if (pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH)
            QDir(base + QLatin1Char('/') + name).removeRecursively();
    }
    s.folder = base + QStringLiteral("/tw-fuzz-") + QString::number(getpid());
    QDir(s.folder).removeRecursively();
    require(QDir().mkpath(s.folder + QStringLiteral("/work")), "cannot make the tmpfs folder");
    require(QDir().mkpath(s.folder + QStringLiteral("/home/.cache")), "cannot make the home folder");
    const QByteArray home = QFile::encodeName(s.folder + QStringLiteral("/home"));
    setenv("HOME", home.constData(), 1);
    setenv("XDG_CACHE_HOME", (home + "/.cache").constData(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").constData(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").constData(), 1);
    setenv("TMPDIR", home.constData(), 1);
    // Readers that decode as the locale says decode UTF-8.
    setenv("LC_ALL", "C.UTF-8", 1);
    atexit(removeFolder);

    static int appArgc = 1;
    static char *appArgv[] = {(*argv)[0], nullptr};
    (void)argc;
    s.app = new QCoreApplication(appArgc, appArgv);
    if (!qEnvironmentVariableIsSet("TW_FUZZ_VERBOSE"))
        qInstallMessageHandler(quiet);
    QCoreApplication::setOrganizationName(QStringLiteral("TarnwellFuzz"));
    QCoreApplication::setApplicationName(QStringLiteral("fuzz"));
    s.key = QByteArray(TestKey);
    CipherKeys::setArchiveKey(s.key);
    s.engine = std::make_unique<ZOR512Stream>(s.key.constData());
}

Input take(const uint8_t *data, size_t size)
{
    Input in;
    if (size == 0)
        return in;
    in.mode = (data[0] & 1) ? Plain : Stored;
    in.bytes = QByteArray(reinterpret_cast<const char *>(data) + 1, int(size - 1));
    return in;
}

void onReset(const std::function<void()> &reset)
{
    state().resets.append(reset);
}

void begin()
{
    for (const auto &reset : qAsConst(state().resets))
        reset();
    const QByteArray work = QFile::encodeName(dir());
    struct stat st;
    if (::lstat(work.constData(), &st) == 0 && S_ISDIR(st.st_mode)) {
        emptyFolder(work);
        return;
    }
    // A reader removed or replaced the folder itself.
    ::unlink(work.constData());
    require(::mkdir(work.constData(), 0700) == 0, "cannot make the work folder");
}

QString dir()
{
    return state().folder + QStringLiteral("/work");
}

QString path(const QString &name)
{
    return dir() + QLatin1Char('/') + name;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    require(f.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write a file on tmpfs");
    require(f.write(bytes) == bytes.size(), "short write on tmpfs");
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    collectFiles(QFile::encodeName(folder), files);
    return files;
}

void require(bool rule, const char *what)
{
    if (rule)
        return;
    fprintf(stderr, "fuzz rule broken: %s\n", what);
    fflush(stderr);
    abort();
}

const char *archiveKey()
{
    return state().key.constData();
}

QByteArray zor512(const QByteArray &bytes, bool encipher)
{
    QByteArray out = bytes;
    ZOR512Stream &engine = *state().engine;
    engine.restart();
    const ZOR512Stream::Direction direction = encipher ? ZOR512Stream::Encipher : ZOR512Stream::Decipher;
    for (int at = 0; at < out.size(); at += ZOR512Stream::PieceSize)
        engine.apply(direction, out.data() + at, qMin(int(ZOR512Stream::PieceSize), out.size() - at));
    return out;
}

} // namespace Fuzz
