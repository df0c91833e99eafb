#include "PiecePool.h"

#include <openssl/crypto.h>

#include <sched.h>

namespace
{
// More helpers than this only add waking costs for the batch sizes used.
const int MaxHelpers = 15;
// A batch of fewer tasks runs on its caller alone: waking the helpers would
// take longer than the tasks (a small file's few pieces).
const int MinSharedTasks = 8;

int processorsAvailable()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    // The affinity mask, not the machine: a process started under taskset
    // gets as many helpers as processors it may use.
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return CPU_COUNT(&set);
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? int(n) : 1;
}
} // namespace

PiecePool &PiecePool::instance()
{
    static PiecePool pool(std::min(MaxHelpers, processorsAvailable() - 1));
    return pool;
}

PiecePool::PiecePool(int helpers)
{
    for (int lane = 1; lane <= helpers; ++lane)
        m_threads.emplace_back([this, lane] { helperLoop(lane); });
}

PiecePool::~PiecePool()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_work.notify_all();
    for (std::thread &t : m_threads)
        t.join();
}

void PiecePool::helperLoop(int lane)
{
    unsigned long seen = 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_work.wait(lock, [&] { return m_stopping || (m_current && m_generation != seen); });
        if (m_stopping) {
            lock.unlock();
            // What the cipher library keeps for this thread goes with it.
            OPENSSL_thread_stop();
            return;
        }
        seen = m_generation;
        Batch *batch = m_current;
        ++batch->m_active;
        lock.unlock();
        batch->runTasks(lane);
        lock.lock();
        if (--batch->m_active == 0)
            m_idle.notify_all();
    }
}

PiecePool::Batch::Batch(PiecePool &pool, int count, std::function<void(int, int)> task)
    : m_pool(pool), m_task(std::move(task)), m_count(count)
{
    if (count >= MinSharedTasks && pool.helpers() > 0 && pool.m_owner.try_lock()) {
        m_shared = true;
        {
            std::lock_guard<std::mutex> lock(pool.m_mutex);
            pool.m_current = this;
            ++pool.m_generation;
        }
        pool.m_work.notify_all();
    }
}

PiecePool::Batch::~Batch()
{
    wait();
}

void PiecePool::Batch::runTasks(int lane)
{
    for (int index = m_next.fetch_add(1); index < m_count; index = m_next.fetch_add(1))
        m_task(index, lane);
}

void PiecePool::Batch::wait()
{
    if (m_waited)
        return;
    m_waited = true;
    runTasks(0);
    if (!m_shared)
        return;
    {
        std::unique_lock<std::mutex> lock(m_pool.m_mutex);
        // Every task has been taken; the helpers still inside finish theirs.
        m_pool.m_current = nullptr;
        m_pool.m_idle.wait(lock, [&] { return m_active == 0; });
    }
    m_pool.m_owner.unlock();
}
