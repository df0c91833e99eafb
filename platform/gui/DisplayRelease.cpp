#include "DisplayRelease.h"

#include "AppExit.h"

#include <QByteArray>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstring>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace
{
// The X display named by DISPLAY ("[host]:number[.screen]"): its number, and
// whether it is reached over the network rather than the local socket.
bool displayOf(int *number, bool *network)
{
    const QByteArray display = qgetenv("DISPLAY");
    const int colon = display.lastIndexOf(':');
    if (colon < 0)
        return false;
    const QByteArray host = display.left(colon);
    QByteArray rest = display.mid(colon + 1);
    const int dot = rest.indexOf('.');
    if (dot >= 0)
        rest.truncate(dot);
    bool ok = false;
    *number = rest.toInt(&ok);
    *network = !host.isEmpty() && host != "unix" && !host.startsWith('/');
    return ok && *number >= 0;
}

// Whether the socket `fd` is connected to that display's server.
bool leadsToDisplay(int fd, int number, bool network)
{
    sockaddr_storage peer;
    socklen_t size = sizeof peer;
    std::memset(&peer, 0, sizeof peer);
    if (::getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &size) != 0)
        return false;
    if (peer.ss_family == AF_UNIX) {
        const auto *address = reinterpret_cast<const sockaddr_un *>(&peer);
        const std::size_t length = size > offsetof(sockaddr_un, sun_path) ? size - offsetof(sockaddr_un, sun_path) : 0;
        QByteArray path(address->sun_path, int(std::min(length, sizeof address->sun_path)));
        // The abstract name begins with a NUL; a path name may end with one.
        if (path.startsWith('\0'))
            path.remove(0, 1);
        const int end = path.indexOf('\0');
        if (end >= 0)
            path.truncate(end);
        return path == "/tmp/.X11-unix/X" + QByteArray::number(number);
    }
    if (!network)
        return false;
    const int port = 6000 + number;
    if (peer.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in *>(&peer)->sin_port) == port;
    if (peer.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6 *>(&peer)->sin6_port) == port;
    return false;
}

// Shut, not closed: a thread of the toolkit may still wait on the socket,
// and a closed number could be handed out again under it. The server sees the
// end of the connection either way.
void shutDisplayConnections()
{
    int number = 0;
    bool network = false;
    if (!displayOf(&number, &network))
        return;
    // A write that still comes on a shut connection must not end the process
    // by a signal before its status is set.
    std::signal(SIGPIPE, SIG_IGN);
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &name : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const int fd = name.toInt(&ok);
        if (ok && leadsToDisplay(fd, number, network))
            ::shutdown(fd, SHUT_RDWR);
    }
}
} // namespace

void DisplayRelease::install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    AppExit::addProcessEndStep(&DisplayRelease::release);
}

void DisplayRelease::release()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // Given up in so many words first: the server has it before the answer
    // comes back, whatever becomes of the connection after.
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard->ownsClipboard())
        clipboard->clear(QClipboard::Clipboard);
    if (clipboard->supportsSelection() && clipboard->ownsSelection())
        clipboard->clear(QClipboard::Selection);
    shutDisplayConnections();
}
