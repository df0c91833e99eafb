/*
 * Turns a segmentation fault into a readable stack trace. install() fills static buffers and
 * registers the handler, which writes the language and raw frames to a private file and replaces
 * the process with the same program, given the report option and the file's path. readCrashFile()
 * checks and parses such a file, and trace() formats its frames. install() has to run before a
 * fault, since the handler relies on the paths it prepared.
 */
#include "CrashHandler.h"

#include "AppPaths.h"
#include "MainWindowState.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cxxabi.h>
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

const char *const CrashHandler::ReportOption = "--crash-report";

namespace
{
const int MaxFrames = 128;
const int LineBufferSize = 1024;
// A crash file holds at most 128 lines of the system's frame descriptions.
const qint64 MaxCrashFileSize = 4 * 1024 * 1024;

// Everything the handler touches is prepared before a fault can happen.
char g_crashPath[4096];
char g_programPath[4096];
char g_option[] = "--crash-report";
char *g_argv[] = {g_programPath, g_option, g_crashPath, nullptr};
// Room to run the handler when the fault was a stack overflow.
alignas(16) char g_altStack[64 * 1024];

bool copyText(char *target, size_t size, const QByteArray &text)
{
    // An embedded zero byte would cut the path short for the system calls. A 4096-byte buffer
    // takes at most 4095 bytes of text plus the terminator.
    if (text.isEmpty() || size_t(text.size()) >= size || text.contains('\0'))
        return false;
    std::memcpy(target, text.constData(), size_t(text.size()));
    target[text.size()] = '\0';
    return true;
}

void writeAll(int fd, const char *data, size_t size)
{
    // A partial write goes on with the rest: if 4 of 9 bytes were taken, 5 remain. An error ends
    // the loop and leaves the report short.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0)
            return;
        data += n;
        size -= size_t(n);
    }
}

bool isPrivateOwned(const struct stat &st)
{
    return st.st_uid == ::geteuid() && (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}
} // namespace

// Runs on the static buffers and its own stack arrays. A successful execv() does not return, so
// the lines after it handle only a failed restart: the report is removed and the default action
// ends the process.
void handler(int sig)
{
    void *frames[MaxFrames];
    const int count = ::backtrace(frames, MaxFrames);

    // The language is copied character by character: nothing here may allocate.
    char language[64];
    size_t length = 0;
    const QString &current = MainWindowState::curLanguage;
    const QChar *chars = current.constData();
    for (int i = 0; i < current.size() && length < sizeof language - 1; ++i) {
        const ushort c = chars[i].unicode();
        // Blanks, control and non-ASCII characters become '?', so the language stays on the file's
        // first line: "en_US" passes unchanged.
        language[length++] = (c > 32 && c < 127) ? char(c) : '?';
    }

    ::unlink(g_crashPath);
    // With the old name unlinked, O_EXCL accepts only a newly made file; mode 0600 is what
    // readCrashFile() demands later.
    const int fd = ::open(g_crashPath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0) {
        writeAll(fd, AppPaths::CrashFileStart, std::strlen(AppPaths::CrashFileStart));
        writeAll(fd, language, length);
        writeAll(fd, "\n", 1);
        ::backtrace_symbols_fd(frames, count, fd);
        ::close(fd);
        ::execv("/proc/self/exe", g_argv);
        ::unlink(g_crashPath);
    }
    // No report possible: end as the fault would have ended the process.
    ::signal(sig, SIG_DFL);
    ::raise(sig);
    ::_exit(128 + sig);
}

bool CrashHandler::install()
{
    const QString folder = AppPaths::privateFolder();
    const QString file = folder + QLatin1Char('/') + QLatin1String(AppPaths::CrashFilePrefix) +
                         QString::number(qint64(::getpid())) + QStringLiteral(".txt");
    QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    if (program.isEmpty())
        program = "VennoxVeltrane";
    if (!copyText(g_crashPath, sizeof g_crashPath, QFile::encodeName(file)) ||
        !copyText(g_programPath, sizeof g_programPath, program))
        return false;

    // The first stack walk loads the unwinder; the handler's must not.
    void *probe[2];
    ::backtrace(probe, 2);

    // An overflowed stack has no room for the handler's frame. SA_ONSTACK below selects this one,
    // which sigaltstack() registers for the calling thread.
    stack_t alt = {};
    alt.ss_sp = g_altStack;
    alt.ss_size = sizeof g_altStack;
    ::sigaltstack(&alt, nullptr);

    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Not blocked while it runs (the restarted program inherits the mask) and
    // reset at once, so a fault inside the handler ends the process.
    action.sa_flags = SA_NODEFER | SA_RESETHAND | SA_ONSTACK;
    return ::sigaction(SIGSEGV, &action, nullptr) == 0;
}

// Fills *saved only once every check has passed; on false it is left as it was.
bool CrashHandler::readCrashFile(const QString &path, Saved *saved)
{
    const QFileInfo info(path);
    if (!AppPaths::isCrashFileName(info.fileName()))
        return false;

    struct stat dir;
    // The folder must be a real directory of this user's with no access for others, so that no
    // other user can put a file in it.
    if (::lstat(QFile::encodeName(info.absolutePath()).constData(), &dir) != 0 || !S_ISDIR(dir.st_mode) ||
        !isPrivateOwned(dir))
        return false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    QFile file;
    // Checked through the open descriptor, so the file judged is the file read. A second hard
    // link, another owner or any group or other permission refuses it.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 || !isPrivateOwned(st) ||
        st.st_size > MaxCrashFileSize || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    const QList<QByteArray> lines = file.read(MaxCrashFileSize).split('\n');
    if (lines.isEmpty() || !lines.first().startsWith(AppPaths::CrashFileStart))
        return false;
    // Takes what follows the prefix: "language en_US" gives "en_US".
    saved->language = QString::fromLatin1(lines.first().mid(int(qstrlen(AppPaths::CrashFileStart))));
    saved->frames.clear();
    for (int i = 1; i < lines.size() && saved->frames.size() < MaxFrames; ++i) {
        // The newline that ends the last frame leaves an empty piece after the split.
        if (!lines[i].isEmpty())
            saved->frames << lines[i];
    }
    return true;
}

// For example, frame 3 saved as "./app(main+0x1f)[0x4011a6]" gives address 0x4011a6, symbol "main"
// and offset 31, printed as "main + 31" after the number and address. A line that does not yield a
// symbol and offset is printed whole after them.
QByteArray CrashHandler::traceLine(int frame, const QByteArray &saved)
{
    // The system writes "module(symbol+0xoffset)[0xaddress]", with or without
    // a blank before the address; the module, the symbol or both may be
    // missing.
    quintptr address = 0;
    QByteArray symbol;
    qint64 offset = 0;
    bool named = false;
    // Searched from the end, because the module's path may hold brackets of its own.
    const int open = saved.lastIndexOf("[0x");
    if (open >= 0 && saved.endsWith(']')) {
        address = quintptr(saved.mid(open + 3, saved.size() - open - 4).toULongLong(nullptr, 16));
        const QByteArray head = saved.left(open).trimmed();
        const int paren = head.lastIndexOf('(');
        if (paren >= 0 && head.endsWith(')')) {
            const QByteArray inside = head.mid(paren + 1, head.size() - paren - 2);
            const int plus = inside.lastIndexOf('+');
            // A plus at position 0, as in "(+0x1139)", means there is no symbol, so the line stays
            // unnamed.
            if (plus > 0 && inside.mid(plus + 1).startsWith("0x")) {
                bool ok = false;
                offset = inside.mid(plus + 3).toLongLong(&ok, 16);
                symbol = inside.left(plus);
                named = ok;
            }
        }
    }

    char line[LineBufferSize];
    int written;
    if (named) {
        char *readable = nullptr;
        // The demangler also reads bare type codes: a C function named "f" would come out as
        // "float".
        if (symbol.startsWith('_')) {
            int status = 0;
            readable = abi::__cxa_demangle(symbol.constData(), nullptr, nullptr, &status);
            // A name such as "_start" is not a mangled one; it fails here and is printed as saved.
            if (status != 0) {
                std::free(readable);
                readable = nullptr;
            }
        }
        written = std::snprintf(line, sizeof line, "%-3d %*p %s + %zd\n", frame, 18, reinterpret_cast<void *>(address),
                                readable ? readable : symbol.constData(), ssize_t(offset));
        // Freed only after the formatting that reads it; null is fine for free().
        std::free(readable);
    } else {
        written = std::snprintf(line, sizeof line, "%-3d %*p %s\n", frame, 18, reinterpret_cast<void *>(address),
                                saved.constData());
    }
    if (written < 0)
        return QByteArray();
    // snprintf() returns the length it wanted: 1500 becomes 1023 here, with the newline put at
    // index 1022.
    if (written >= int(sizeof line)) {
        // Cut, but still one line of its own.
        written = int(sizeof line) - 1;
        line[written - 1] = '\n';
    }
    return QByteArray(line, written);
}

QString CrashHandler::trace(const QList<QByteArray> &frames)
{
    QByteArray text;
    // Frame 0 is the signal handler itself, where backtrace() was called, so the listing starts at
    // 1.
    for (int i = 1; i < frames.size() && i < MaxFrames; ++i)
        text += traceLine(i, frames[i]);
    return QString::fromUtf8(text);
}
