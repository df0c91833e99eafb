// The crash file the crash handler leaves for the report mode, and the trace
// made of its frames.
#include "CrashHandler.h"
#include "FuzzHelper.h"

#include <QDir>
#include <QFile>

static void setup() {}

TW_FUZZ_TARGET(setup)
{
    // Only a private file in a private folder is read at all.
    const QString folder = Fuzz::path(QStringLiteral("crash"));
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString file = folder + QStringLiteral("/tarnwell-crash-1234.txt");
    Fuzz::writeFile(file, input.bytes);
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    CrashHandler::Saved saved;
    if (!CrashHandler::readCrashFile(file, &saved))
        return;
    const QString trace = CrashHandler::trace(saved.frames);
    Fuzz::require(trace.count(QLatin1Char('\n')) <= 127, "the trace holds more than 127 frames");
    for (int i = 0; i < saved.frames.size(); ++i)
        Fuzz::require(CrashHandler::traceLine(i, saved.frames.at(i)).size() <= 1023, "a trace line is too long");
}
