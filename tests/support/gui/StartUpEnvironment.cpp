/*
 * Points the process at a temporary folder tree: HOME, Qt's standard paths, the program and bundle
 * folders, the command line and the user settings. All of this is global state, so an object must
 * exist before the code under test reads any of it, and two should not overlap. The destructor
 * resets the arguments and both folders and puts HOME back.
 */
#include "StartUpEnvironment.h"

#include "AppArguments.h"
#include "AppPaths.h"
#include "LoopbackHttpServer.h"
#include "ProductInfo.h"
#include "ServiceSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

StartUpEnvironment::StartUpEnvironment(const QStringList &switches)
{
    m_previousHome = qgetenv("HOME");
    QDir().mkpath(home());
    QDir().mkpath(programFolder());
    qputenv("HOME", QFile::encodeName(home()));
    QStandardPaths::setTestModeEnabled(true);
    AppPaths::setProgramFolder(programFolder());
    AppPaths::setBundleFolder(bundleFolder());
    setArguments(switches);
    // The program's own settings live in the test's home too. A start-up
    // update check finds nobody listening, fails at once and resolves no host.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home() + QStringLiteral("/.config"));
    // setPath affects only QSettings objects made after it, so it has to come first. This
    // temporary writes its value out when it is destroyed at the end of the statement.
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tarnwell"), QStringLiteral("VennoxVeltrane"))
        .setValue(QLatin1String(ServiceSettings::UpdateServiceSetting),
                  QStringLiteral("http://127.0.0.1:%1").arg(LoopbackHttpServer::refusedPort()));
}

StartUpEnvironment::~StartUpEnvironment()
{
    // Runs before m_dir is destroyed, so these settings stop naming the folder before it is
    // deleted.
    AppArguments::reset();
    AppPaths::setProgramFolder(QString());
    AppPaths::setBundleFolder(QString());
    qputenv("HOME", m_previousHome);
}

void StartUpEnvironment::setArguments(const QStringList &switches)
{
    AppArguments::set(QStringList{programFolder() + QLatin1Char('/') + ProductInfo::programName()} + switches);
}

QString StartUpEnvironment::home() const
{
    return m_dir.path() + QStringLiteral("/home");
}

QString StartUpEnvironment::programFolder() const
{
    return bundleFolder() + QStringLiteral("/Tarnwell");
}

QString StartUpEnvironment::bundleFolder() const
{
    return m_dir.path() + QStringLiteral("/stick");
}

QString StartUpEnvironment::logFile() const
{
    return programFolder() + QLatin1Char('/') + ProductInfo::logFileName();
}

QString StartUpEnvironment::secondLog() const
{
    return bundleFolder() + QLatin1Char('/') + ProductInfo::logFileName();
}
