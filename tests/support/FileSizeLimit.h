#pragma once

#include <sys/resource.h>

// Lowers the largest file this process may write while it lives, so that a
// write fails part way (with EFBIG: the signal that would end the process is
// ignored from then on).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_saved{};
};
