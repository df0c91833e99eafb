#pragma once

#include <string>

// An inner source location that __zorassert_spot adds to its report: where
// the code that found the problem was called from.
class ZORSpotItem
{
public:
    ZORSpotItem(const char *file, int line, std::string function);

    const char *file; // borrowed
    int line;
    std::string function;
};
