// Phase C: the command line and the start-up logs.
#include "MainWindow.h"

#include "AppArguments.h"
#include "AppPaths.h"
#include "ProductInfo.h"
#include "ZORLogger.h"

#include <QDateTime>
#include <QFile>

namespace
{
bool hasSwitch(const QStringList &arguments, const QString &name)
{
    return arguments.contains(name, Qt::CaseInsensitive);
}

QString startDate()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
}
} // namespace

void MainWindow::startCommandLine()
{
    commandLine = AppArguments::get();
    // Qt's own messages name files too (a watched working copy): standard
    // error gets them without what the private folder holds.
    ZORLogger::guardQtMessages();
    const QString logFile = AppPaths::programFolder() + QLatin1Char('/') + ProductInfo::logFileName();

    // Applied in this order, so the most detailed switch given decides the level.
    const struct {
        const char *name;
        ZORLogger::LogLevel level;
    } switches[] = {{"-d", ZORLogger::Info}, {"-dd", ZORLogger::Debug}, {"-ddd", ZORLogger::Trace}};
    for (const auto &s : switches) {
        if (!hasSwitch(commandLine, QString::fromLatin1(s.name)))
            continue;
        ZORLogger::setFileName(logFile);
        ZORLogger::setLogLevel(s.level);
        ZORLogger::setEnabled();
    }

    ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
        << QStringLiteral("Starting ") + ProductInfo::programName() + QStringLiteral(" version: ") +
               ProductInfo::version();
    ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO) << QStringLiteral("Date: ") + startDate();
    ZORLogger::LogPlatformInfo();

    if (!hasSwitch(commandLine, QStringLiteral("-d")))
        return;
    writeLog = true;
    // The second log starts afresh on every start with "-d"; one that cannot
    // be written is simply left out.
    QFile secondLog(AppPaths::bundleFolder() + QLatin1Char('/') + ProductInfo::logFileName());
    if (!secondLog.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    secondLog.write(QStringLiteral("Tarnwell Log Date: %1\nTarnwell Version: %2\n")
                        .arg(startDate(), ProductInfo::version())
                        .toUtf8());
}
