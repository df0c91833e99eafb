#pragma once

#include <QStringList>

// The command line as start-up reads it: QCoreApplication::arguments(), unless
// a test set a list of its own. Position 0 holds the program path.
class AppArguments
{
public:
    static QStringList get();
    static void set(const QStringList &arguments);
    // Back to the real command line.
    static void reset();
};
