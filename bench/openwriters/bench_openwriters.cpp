// The look for applications still writing a working copy, with 0, 100 000 and
// 400 000 descriptors held by other processes of the account (1 000 each, as
// a busy desktop's many processes hold them): in a copy's folder watched from
// when it was made with nothing open (what an editor's save and File > Lock
// ask), of the copy alone, and the long way, reading every process, for a
// folder that was not watched from its start (given all the time it takes; the
// program's own look gives up at its deadline and counts the copy held).
//
//   bench_openwriters [descriptors...]   (default: 0 100000 400000)
#include "../BenchHost.h"
#include "platform/OpenWriters.h"
#include "platform/ProcOpenWriters.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
constexpr int PerProcess = 1000;

// A process holding `count` descriptors of /dev/null until it is killed (or
// this one ends). Only system calls in the child: this process has threads.
pid_t holder(int count)
{
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        struct rlimit limit;
        if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
            limit.rlim_cur = limit.rlim_max;
            ::setrlimit(RLIMIT_NOFILE, &limit);
        }
        const int null = ::open("/dev/null", O_RDONLY);
        int held = null < 0 ? 0 : 1;
        while (held < count && ::fcntl(null, F_DUPFD, 0) >= 0)
            ++held;
        const char done = held >= count ? 1 : 0;
        if (::write(ready[1], &done, 1) != 1)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char done = 0;
    if (child < 0 || ::read(ready[0], &done, 1) != 1 || done != 1) {
        if (child > 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        ::close(ready[0]);
        return -1;
    }
    ::close(ready[0]);
    return child;
}

// The median of five runs, in milliseconds.
double median(const std::function<void()> &work)
{
    std::vector<double> runs;
    for (int n = 0; n < 5; ++n) {
        QElapsedTimer clock;
        clock.start();
        work();
        runs.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

QString copyIn(const QString &folder)
{
    const QString copy = folder + QStringLiteral("/report.odt");
    QFile file(copy);
    if (!file.open(QIODevice::WriteOnly) || file.write("a working copy\n") < 0)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(copy));
    return copy;
}
} // namespace

int main(int argc, char **argv)
{
    std::vector<int> counts;
    for (int n = 1; n < argc; ++n)
        counts.push_back(std::atoi(argv[n]));
    if (counts.empty())
        counts = {0, 100000, 400000};

    QTemporaryDir base;
    const QString watched = base.filePath(QStringLiteral("watched"));
    const QString unwatched = base.filePath(QStringLiteral("unwatched"));
    if (!QDir().mkdir(watched) || !OpenWriters::watchFromStart(watched) || !QDir().mkdir(unwatched)) {
        std::fprintf(stderr, "cannot watch %s\n", qPrintable(watched));
        return 1;
    }
    const QString copy = copyIn(watched);
    const QString other = copyIn(unwatched);

    std::printf("look for writers: %s\n", qPrintable(cpuModel()));
    std::printf("%12s %10s %16s %12s %18s\n", "descriptors", "processes", "watched folder", "copy alone",
                "the long way");
    std::vector<pid_t> holders;
    for (const int count : counts) {
        while (int(holders.size()) * PerProcess < count) {
            const pid_t child = holder(PerProcess);
            if (child < 0) {
                std::fprintf(stderr, "cannot start a process holding %d descriptors\n", PerProcess);
                break;
            }
            holders.push_back(child);
        }
        const ProcOpenWriters look;
        const ProcOpenWriters unhurried(QStringLiteral("/proc"), 600000);
        bool right = true;
        const double folderMs = median([&] { right &= look.heldForWriting({copy, watched}).isEmpty(); });
        const double copyMs = median([&] { right &= look.heldForWriting({copy}).isEmpty(); });
        const double longMs = median([&] { right &= unhurried.heldForWriting({other, unwatched}).isEmpty(); });
        std::printf("%12d %10d %13.2f ms %9.2f ms %15.1f ms%s\n", int(holders.size()) * PerProcess,
                    int(holders.size()), folderMs, copyMs, longMs, right ? "" : "  (a look said held)");
        std::fflush(stdout);
    }
    for (const pid_t child : holders) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    return 0;
}
