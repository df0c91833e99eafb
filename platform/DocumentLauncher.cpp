/*
 * Holds the program's one launcher and one failure report, and starts programs for the launchers
 * built on it. current() makes the desktop's launcher when none is set and keeps it, so later
 * calls share it until setCurrent() replaces it. openUrl() goes through the virtual
 * startDetached(), so overriding that one catches web addresses too.
 */
#include "DocumentLauncher.h"

#include "XdgDocumentLauncher.h"

#include <QFile>
#include <QProcess>
#include <QUrl>

namespace
{
std::shared_ptr<DocumentLauncher> &chosenLauncher()
{
    static std::shared_ptr<DocumentLauncher> launcher;
    return launcher;
}

DocumentLauncher::FailureReport &failureReport()
{
    static DocumentLauncher::FailureReport report;
    return report;
}
} // namespace

DocumentLauncher::~DocumentLauncher() = default;

std::shared_ptr<DocumentLauncher> DocumentLauncher::current()
{
    if (!chosenLauncher())
        chosenLauncher() = std::make_shared<XdgDocumentLauncher>();
    return chosenLauncher();
}

void DocumentLauncher::setCurrent(std::shared_ptr<DocumentLauncher> launcher)
{
    chosenLauncher() = std::move(launcher);
}

bool DocumentLauncher::makeExecutable(const QString &path)
{
    if (!QFile::exists(path))
        return false;
    // Added to the permissions the file already has, since setPermissions() replaces the whole
    // set.
    return QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
}

bool DocumentLauncher::startDetached(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool DocumentLauncher::openUrl(const QUrl &url)
{
    return startDetached(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
}

void DocumentLauncher::setFailureReport(FailureReport report)
{
    failureReport() = std::move(report);
}

void DocumentLauncher::reportFailure(const QString &target, const QString &reason)
{
    // A copy: the report may replace itself.
    const FailureReport report = failureReport();
    // Calling an empty std::function would throw std::bad_function_call.
    if (report)
        report(target, reason);
}
