#include "DisplayRelease.h"

#include "AppExit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QThread>
#include <QX11Info>

#include <csignal>

#include <sys/socket.h>
#include <xcb/xcb.h>

namespace
{
// Only the toolkit's own connection, found without a look at the process's
// descriptors: a descriptor into a share that stopped answering would keep a
// stat of it waiting for ever, and a socket to the same server that the
// launcher handed down, or another library opened, belongs to someone else.
// Shut, not closed: a thread of the toolkit may still wait on it, and a
// closed number could be handed out again under it. The server sees the end
// of the connection either way.
void shutOwnConnection()
{
    xcb_connection_t *connection = QX11Info::connection();
    if (!connection)
        return;
    const int fd = xcb_get_file_descriptor(connection);
    if (fd < 0)
        return;
    // A write that still comes on a shut connection must not end the process
    // by a signal before its status is set.
    std::signal(SIGPIPE, SIG_IGN);
    ::shutdown(fd, SHUT_RDWR);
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
    if (!app || QThread::currentThread() != app->thread() || !QX11Info::isPlatformX11())
        return;
    // Given up in so many words first: the server has it before the answer
    // comes back, whatever becomes of the connection after.
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard->ownsClipboard())
        clipboard->clear(QClipboard::Clipboard);
    if (clipboard->supportsSelection() && clipboard->ownsSelection())
        clipboard->clear(QClipboard::Selection);
    shutOwnConnection();
}
