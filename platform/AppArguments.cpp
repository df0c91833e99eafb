/*
 * Hands out the process's real command line until set() installs a list; a separate flag marks the
 * override, so even an empty list counts.
 */
#include "AppArguments.h"

#include <QCoreApplication>

namespace
{
bool g_overridden = false;
QStringList g_arguments;
} // namespace

QStringList AppArguments::get()
{
    if (g_overridden)
        return g_arguments;
    return QCoreApplication::arguments();
}

void AppArguments::set(const QStringList &arguments)
{
    g_arguments = arguments;
    g_overridden = true;
}

void AppArguments::reset()
{
    g_arguments.clear();
    g_overridden = false;
}
