#include "HeapWarmup.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <system_error>

#include <malloc.h>
#include <sched.h>

namespace
{
// Under the allocator's threshold for mapping a request on its own (128 KiB
// at the least), so every block comes from the heap the later objects use.
const size_t Block = 120 * 1024;
// Below this the page faults cost a few milliseconds: not worth the threads.
const qint64 Least = 4LL << 20;
// A bound for a wrong estimate.
const qint64 Most = 1LL << 30;
const size_t Page = 4096;
const int MaxHelpers = 8;

// Half the processors: the others are for the thread making the objects and
// the piece pool deciphering what it reads. With fewer than three the helpers
// only slow those down.
int helpersWanted()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    const int processors = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
    return processors < 3 ? 0 : std::min(MaxHelpers, processors / 2);
}
} // namespace

HeapWarmup::HeapWarmup(qint64 bytes)
{
#ifdef __GLIBC__
    const int helpers = helpersWanted();
    if (bytes < Least || helpers < 1)
        return;
    const size_t count = size_t(std::min(bytes, Most)) / Block;
    m_blocks.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        auto *block = static_cast<char *>(std::malloc(Block));
        if (!block)
            break;
        m_blocks.push_back(block);
    }
    // Lowest first: the objects are carved from the low end of the free room
    // while the helpers are still working above it.
    std::sort(m_blocks.begin(), m_blocks.end(), std::less<char *>());
    for (int i = 0; i < helpers && m_blocks.size() > 1; ++i) {
        try {
            m_helpers.emplace_back([this] { touchAndFree(); });
        } catch (const std::system_error &) {
            break; // no thread to be had: the load goes on without
        }
    }
    if (m_helpers.empty()) {
        for (char *block : m_blocks)
            std::free(block);
        m_blocks.clear();
    }
#else
    Q_UNUSED(bytes)
#endif
}

HeapWarmup::~HeapWarmup()
{
    wait();
#ifdef __GLIBC__
    if (!m_blocks.empty()) {
        std::free(m_blocks.back());
        // The room the objects did not use goes back to the system, also
        // where something made later lies above it.
        malloc_trim(0);
    }
#endif
}

void HeapWarmup::wait()
{
    for (std::thread &helper : m_helpers)
        helper.join();
    m_helpers.clear();
}

qint64 HeapWarmup::bytes() const
{
    return qint64(m_blocks.size()) * qint64(Block);
}

void HeapWarmup::touchAndFree()
{
    const size_t last = m_blocks.size() - 1;
    for (size_t i = m_next++; i < last; i = m_next++) {
        // Zeros, as a fresh page holds: written through volatile so the
        // stores are not dropped for memory that is freed unread.
        volatile char *block = m_blocks[i];
        for (size_t at = 0; at < Block; at += Page)
            block[at] = 0;
        std::free(m_blocks[i]);
    }
}
