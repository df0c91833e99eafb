#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A small pool of threads for work cut into independent tasks (the pieces of
// the AES-CBC file format), shared by every cipher of the process.
//
// A Batch hands its tasks to the pool's helper threads at once and returns, so
// the caller can read and write files meanwhile; wait() then runs whatever
// tasks are left on the caller's own thread and returns when all are done.
// Each thread that runs tasks has a lane number, fixed for the thread: 0 for
// the caller, 1 .. helpers() for the pool's threads, so per-thread state (a
// cipher context) can be kept in an array indexed by lane.
//
// The pool serves one batch at a time. A batch started while another one runs
// does not wait for it: its tasks all run on its caller, in lane 0, as do the
// tasks of a batch too small to be worth waking the helpers for.
class PiecePool
{
public:
    // The process's pool: one helper per processor this process may run on,
    // less one for the caller (none on a single processor).
    static PiecePool &instance();

    explicit PiecePool(int helpers);
    ~PiecePool();
    PiecePool(const PiecePool &) = delete;
    PiecePool &operator=(const PiecePool &) = delete;

    int helpers() const { return int(m_threads.size()); }
    // Lanes a batch may use: the caller's and the helpers'.
    int lanes() const { return helpers() + 1; }

    class Batch
    {
    public:
        // Starts `count` tasks: task(index, lane) for index 0 .. count - 1, in
        // any order and on any lane. Tasks must not throw.
        Batch(PiecePool &pool, int count, std::function<void(int index, int lane)> task);
        // Waits for the tasks.
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

        // Runs the tasks no helper has taken yet and returns when every task
        // has ended. Safe to call more than once.
        void wait();

    private:
        friend class PiecePool;
        void runTasks(int lane);

        PiecePool &m_pool;
        std::function<void(int, int)> m_task;
        const int m_count;
        std::atomic<int> m_next{0};
        bool m_shared = false; // handed to the helpers
        bool m_waited = false;
        int m_active = 0;      // helpers inside runTasks, guarded by the pool's mutex
    };

private:
    void helperLoop(int lane);

    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_work;
    std::condition_variable m_idle;
    Batch *m_current = nullptr;
    unsigned long m_generation = 0;
    bool m_stopping = false;
    // Held by the batch the helpers serve.
    std::mutex m_owner;
};
