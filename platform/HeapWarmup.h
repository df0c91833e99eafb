#pragma once

#include <QtGlobal>

#include <atomic>
#include <thread>
#include <vector>

// Makes room on this thread's heap for a large build-up of small objects (the
// items of a vault index) and has other processors fault its pages in while
// the objects are being made.
//
// A page's first touch is costly, most of all on a virtual machine, and a
// load that creates a hundred thousand objects touches tens of megabytes one
// page after the other on one thread. The room is taken as blocks below the
// allocator's mapping threshold, lowest address first; helper threads write
// each block's pages and free it, so the freed blocks join the allocator's
// free lists and the objects made next are carved from pages already in.
// The highest block is kept to the end: it holds the freed room off the top
// of the heap, which the allocator would hand back to the system at once.
// When the warm-up ends it goes too, and the free pages the objects did not
// use are returned to the system.
//
// Only helps with the GNU C library's allocator; elsewhere, with fewer than
// three processors and for less than a few megabytes, it does nothing.
class HeapWarmup
{
public:
    explicit HeapWarmup(qint64 bytes);
    // Gives the last block back.
    ~HeapWarmup();
    HeapWarmup(const HeapWarmup &) = delete;
    HeapWarmup &operator=(const HeapWarmup &) = delete;

    // Bytes taken for the warm-up (0 when nothing is done).
    qint64 bytes() const;
    // Returns when every block but the last is in and freed (the destructor
    // waits too).
    void wait();

private:
    void touchAndFree();

    std::vector<char *> m_blocks; // ascending addresses, the last one kept
    std::atomic<size_t> m_next{0};
    std::vector<std::thread> m_helpers;
};
