// An application holding a file open, for the tests: another process, so that
// what the program reads of /proc is what it reads of a real one.
//
//   tw_copywriter pieces  <file> <source> <pieces> <pauseMs>  one save in pieces, the file held open throughout
//   tw_copywriter reopen  <file> <source> <pieces> <pauseMs>  the same, closed and opened again between pieces
//   tw_copywriter forever <file> <source> <pieces> <pauseMs>  the same save again and again, held open
//   tw_copywriter mmap    <file> <source> <pieces> <pauseMs>  the same into a shared mapping, its descriptor closed
//   tw_copywriter write|readwrite|read <file> <ms>             holds it open so, writing nothing
//   tw_copywriter beside  <file> <source> <pieces> <pauseMs>  the save in pieces into a new file beside it, held
//                                                              open, then renamed over it (the safe save of editors)
//   tw_copywriter beside-cue <file> <source> <pieces> <pauseMs>  the same, renamed once a line comes on stdin
//   tw_copywriter unlinked <file> <ms>                         writes into a new file it then removes, held open
//   tw_copywriter many <count> <ms>                            holds <count> descriptors of /dev/null
//   tw_copywriter churn <ms>                                   starts and ends processes holding descriptors,
//                                                              a few at a time, throughout
//
// Prints "ready" once the first piece is written (or the file is open).
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
void ready()
{
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
}

void pause(long ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::string readSource(const char *path)
{
    std::string content;
    FILE *in = std::fopen(path, "rb");
    if (!in)
        return content;
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        content.append(buffer, n);
    std::fclose(in);
    return content;
}

// The save written into a shared writable mapping of the file, which stays
// its only hold on it once the descriptor is closed.
int mapped(const char *file, const std::string &content, int pieces, long pauseMs)
{
    const int fd = ::open(file, O_RDWR | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return 2;
    if (content.empty() || ::ftruncate(fd, off_t(content.size())) != 0)
        return 3;
    void *map = ::mmap(nullptr, content.size(), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ::close(fd);
    if (map == MAP_FAILED)
        return 3;
    char *bytes = static_cast<char *>(map);
    for (int n = 0; n < pieces; ++n) {
        const size_t from = content.size() * size_t(n) / size_t(pieces);
        const size_t to = content.size() * size_t(n + 1) / size_t(pieces);
        std::memcpy(bytes + from, content.data() + from, to - from);
        if (n == 0)
            ready();
        if (n + 1 < pieces)
            pause(pauseMs);
    }
    const bool synced = ::msync(map, content.size(), MS_SYNC) == 0;
    ::munmap(map, content.size());
    return synced ? 0 : 3;
}

// The safe save: the whole save goes into a new file beside `file`, which
// then takes its place. Exits 4 when the rename fails.
int saveBeside(const std::string &file, const std::string &content, int pieces, long pauseMs, bool onCue)
{
    const size_t slash = file.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : file.substr(0, slash);
    const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    const std::string saving = folder + "/." + name + ".saving";
    const int fd = ::open(saving.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return 2;
    for (int n = 0; n < pieces; ++n) {
        const size_t from = content.size() * size_t(n) / size_t(pieces);
        const size_t to = content.size() * size_t(n + 1) / size_t(pieces);
        if (::write(fd, content.data() + from, to - from) != ssize_t(to - from))
            return 3;
        if (n == 0)
            ready();
        if (n + 1 < pieces)
            pause(pauseMs);
    }
    if (onCue) {
        char line[64];
        if (!std::fgets(line, sizeof line, stdin))
            return 5;
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0)
        return 3;
    return std::rename(saving.c_str(), file.c_str()) == 0 ? 0 : 4;
}
// Descriptors of /dev/null, as many as asked and allowed.
int holdMany(long count)
{
    struct rlimit limit;
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    const int null = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (null < 0)
        return -1;
    int held = 1;
    while (held < count && ::fcntl(null, F_DUPFD_CLOEXEC, 0) >= 0)
        ++held;
    return held;
}

// Short-lived processes, each holding descriptors, started and ended
// throughout: a look meets processes that end under it.
int churn(long ms)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    int running = 0;
    bool first = true;
    while (std::chrono::steady_clock::now() < until) {
        while (running < 4) {
            const pid_t child = ::fork();
            if (child == 0) {
                holdMany(200);
                ::usleep(2000);
                ::_exit(0);
            }
            if (child > 0)
                ++running;
            else
                break;
        }
        if (first)
            ready();
        first = false;
        if (::wait(nullptr) > 0)
            --running;
    }
    while (running-- > 0)
        ::wait(nullptr);
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "many" && argc == 4) {
        if (holdMany(std::atol(argv[2])) < 0)
            return 2;
        ready();
        pause(std::atol(argv[3]));
        return 0;
    }
    if (mode == "churn" && argc == 3)
        return churn(std::atol(argv[2]));
    if (mode == "unlinked" && argc == 4) {
        const int fd = ::open(argv[2], O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 || ::write(fd, "saving", 6) != 6 || ::unlink(argv[2]) != 0)
            return 2;
        ready();
        pause(std::atol(argv[3]));
        ::close(fd);
        return 0;
    }
    if (argc == 4) {
        const int flags = mode == "write" ? O_WRONLY : mode == "readwrite" ? O_RDWR : O_RDONLY;
        const int fd = ::open(argv[2], flags | O_CLOEXEC);
        if (fd < 0)
            return 2;
        ready();
        pause(std::atol(argv[3]));
        ::close(fd);
        return 0;
    }
    if (argc != 6)
        return 1;
    const std::string content = readSource(argv[3]);
    const int pieces = std::atoi(argv[4]);
    const long pauseMs = std::atol(argv[5]);
    if (pieces < 1)
        return 1;
    if (mode == "mmap")
        return mapped(argv[2], content, pieces, pauseMs);
    if (mode == "beside" || mode == "beside-cue")
        return saveBeside(argv[2], content, pieces, pauseMs, mode == "beside-cue");
    int fd = ::open(argv[2], O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return 2;
    bool first = true;
    do {
        if (!first && ::ftruncate(fd, 0) != 0)
            return 3;
        for (int n = 0; n < pieces; ++n) {
            const size_t from = content.size() * size_t(n) / size_t(pieces);
            const size_t to = content.size() * size_t(n + 1) / size_t(pieces);
            if (::pwrite(fd, content.data() + from, to - from, off_t(from)) != ssize_t(to - from))
                return 3;
            if (first)
                ready();
            first = false;
            if (n + 1 == pieces && mode != "forever")
                break;
            if (mode == "reopen") {
                ::close(fd);
                pause(pauseMs);
                fd = ::open(argv[2], O_WRONLY | O_CLOEXEC);
                if (fd < 0)
                    return 2;
            } else {
                pause(pauseMs);
            }
        }
    } while (mode == "forever");
    ::close(fd);
    return 0;
}
