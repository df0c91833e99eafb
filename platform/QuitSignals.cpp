/*
 * Turns quit signals into an action run from the event loop. The handler writes the signal's
 * number into a pipe, a notifier on the read end wakes the loop, and readSignals() empties the
 * pipe and runs the action. install() needs the application object, which becomes the notifier's
 * parent.
 */
#include "QuitSignals.h"

#include "AppExit.h"
#include "ZORLogger.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <exception>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace
{
int g_pipe[2] = {-1, -1};

QuitSignals::Action &currentAction()
{
    static QuitSignals::Action action;
    return action;
}

extern "C" void onQuitSignal(int signal)
{
    // Only what is safe in a handler: one byte into a pipe that never blocks.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    const ssize_t written = ::write(g_pipe[1], &byte, 1);
    (void)written;
    // The handler may interrupt code that has yet to read errno from its own failed call.
    errno = saved;
}

void readSignals(int fd)
{
    int last = 0;
    unsigned char bytes[16];
    ssize_t got;
    // Signals that piled up lead to one run: with 15 and then 2 in the pipe, the action gets 2.
    // The read end does not block, so an emptied pipe ends the loop.
    while ((got = ::read(fd, bytes, sizeof bytes)) > 0)
        last = bytes[got - 1];
    if (last == 0)
        return;
    ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO) << "ending on signal" << last;
    try {
        // Copied: the action may replace itself.
        const QuitSignals::Action action = currentAction();
        if (action)
            action(last);
        else
            AppExit::requestQuit();
    } catch (const std::exception &e) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << e.what();
        AppExit::requestQuit();
    }
}
} // namespace

bool QuitSignals::install(Action action)
{
    currentAction() = std::move(action);
    // A later call only replaces the action; the pipe, notifier and handlers stay.
    if (g_pipe[0] >= 0)
        return true;
    if (!QCoreApplication::instance() || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    auto *notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] { readSignals(g_pipe[0]); });

    bool installed = false;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        struct sigaction old = {};
        // SIGTERM gets the handler even when it was inherited as ignored.
        if (::sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN && signal != SIGTERM)
            continue;
        struct sigaction quit = {};
        quit.sa_handler = onQuitSignal;
        sigemptyset(&quit.sa_mask);
        quit.sa_flags = SA_RESTART;
        installed = ::sigaction(signal, &quit, nullptr) == 0 || installed;
    }
    return installed;
}

void QuitSignals::setAction(Action action)
{
    currentAction() = std::move(action);
}
