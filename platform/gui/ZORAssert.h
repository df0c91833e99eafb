#pragma once

#include "ZORSpotItem.h"

#include <string>

// Reports a failed condition: a line on standard error, then a box offering
// to send a problem report, with a progress window while it is sent and a box
// with the outcome. Always returns 0; callers go on.
int __zorassert(const char *file, int line, std::string function, std::string condition);
// The same with the inner location `spot` added to the line and the report.
int __zorassert_spot(const char *file, int line, std::string function, std::string condition, ZORSpotItem spot);
