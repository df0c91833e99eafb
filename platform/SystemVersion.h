#pragma once

#include <QString>

// The operating system as the update check names it: "Linux_", the
// distribution and its version ("Linux_debian_12").
class SystemVersion
{
public:
    static QString text();
    // For tests: a fixed text in place of the system's; an empty one restores it.
    static void setText(const QString &text);
};
