/*
 * Stores a source location; `file` must outlive the item, since only its pointer is kept.
 */
#include "ZORSpotItem.h"

#include <utility>

ZORSpotItem::ZORSpotItem(const char *file, int line, std::string function)
    : file(file), line(line), function(std::move(function))
{
}
