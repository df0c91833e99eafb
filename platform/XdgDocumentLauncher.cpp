/*
 * Finds a document's default application and starts outside programs to open documents and
 * addresses. openDefault() first waits for the answer to a query and launches only if it names an
 * application; openWith() and openUrl() need no such query. launch() waits for the start alone,
 * then leaves the process to a handler that frees it and reports an early failure. Openers that
 * started are kept in one set shared by all launchers.
 */
#include "XdgDocumentLauncher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QSet>
#include <QUrl>

namespace
{
// The query must not hold the window for long.
const int QueryWaitMsecs = 5000;
const int StartWaitMsecs = 5000;

// Absolute, so a name starting with "-" is never read as an option.
QString absolute(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

// The openers still running. Each is freed when it ends and never killed
// here: one left running when the program ends keeps running.
QSet<QProcess *> &runningOpeners()
{
    // Holds bare pointers, so destroying the set at exit runs no QProcess destructor, which would
    // kill the opener.
    static QSet<QProcess *> openers;
    return openers;
}
} // namespace

const int XdgDocumentLauncher::LaunchWindowMsecs = 15000;

QString XdgDocumentLauncher::defaultApplication(const QString &path) const
{
    const QString type = QMimeDatabase().mimeTypeForFile(absolute(path)).name();
    QProcess query;
    query.setProgram(m_programs.xdgMime);
    query.setArguments({QStringLiteral("query"), QStringLiteral("default"), type});
    query.setProcessChannelMode(QProcess::SeparateChannels);
    query.start(QIODevice::ReadOnly);
    // False after a timeout and also when the program could not start. Either way the answer is
    // empty, which openDefault() turns into NoDefault.
    if (!query.waitForFinished(QueryWaitMsecs)) {
        query.kill();
        query.waitForFinished(1000);
        return QString();
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return QString();
    // The output's closing newline has to go: an answer of nothing but blanks must count as empty.
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

DocumentLauncher::Result XdgDocumentLauncher::openDefault(const QString &path)
{
    if (defaultApplication(path).isEmpty())
        return Result::NoDefault;
    const QString document = absolute(path);
    return launch(m_programs.xdgOpen, {document}, document, true) ? Result::Opened : Result::Failed;
}

bool XdgDocumentLauncher::openWith(const QString &application, const QString &path)
{
    const QString document = absolute(path);
    if (application.endsWith(QLatin1String(".desktop")))
        return launch(m_programs.gio, {QStringLiteral("launch"), application, document}, document, false);
    return launch(application, {document}, document, false);
}

bool XdgDocumentLauncher::openUrl(const QUrl &url)
{
    const QString address = url.toString(QUrl::FullyEncoded);
    // Only an address with a scheme: anything else would be read as a file or an option.
    if (!url.isValid() || url.scheme().isEmpty()) {
        reportFailure(url.toString(), QCoreApplication::translate("DocumentLauncher", "This is not a valid address."));
        return false;
    }
    return launch(m_programs.xdgOpen, {address}, url.toString(), true);
}

bool XdgDocumentLauncher::launch(const QString &program, const QStringList &arguments, const QString &target,
                                 bool isXdgOpen)
{
    auto *opener = new QProcess;
    opener->setProgram(program);
    opener->setArguments(arguments);
    // Nothing of the opener's runs through this process: no pipe it could
    // block on, or lose when the program ends before it.
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());
    QElapsedTimer since;
    // The handler below takes a copy of the timer, so it must be running before the connect.
    since.start();
    const QString name = QFileInfo(program).fileName();
    QObject::connect(opener, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
                     [opener, since, name, target, isXdgOpen](int code, QProcess::ExitStatus status) {
                         runningOpeners().remove(opener);
                         // Not a plain delete: the process is still emitting the signal that runs
                         // this handler.
                         opener->deleteLater();
                         const bool crashed = status != QProcess::NormalExit;
                         // Exit code 3 after 2 seconds is reported; the same code after 20 seconds
                         // is past the 15000 ms window and is not.
                         if ((crashed || code != 0) && !since.hasExpired(LaunchWindowMsecs))
                             reportFailure(target, failureReason(name, code, crashed, isXdgOpen));
                     });
    opener->start();
    // A process that never started emits no finished(), so the handler cannot free it and this
    // branch does, once the error text has been read from it.
    if (!opener->waitForStarted(StartWaitMsecs)) {
        const QString reason = QCoreApplication::translate("DocumentLauncher", "%1 could not be started: %2")
                                   .arg(name, opener->errorString());
        delete opener;
        reportFailure(target, reason);
        return false;
    }
    runningOpeners().insert(opener);
    return true;
}

QString XdgDocumentLauncher::failureReason(const QString &program, int code, bool crashed, bool isXdgOpen)
{
    // After a crash the exit code means nothing, so this case comes first and leaves the code out.
    if (crashed)
        return QCoreApplication::translate("DocumentLauncher", "%1 stopped unexpectedly.").arg(program);
    const QString ended = QCoreApplication::translate("DocumentLauncher", "%1 ended with exit code %2.")
                              .arg(program, QString::number(code));
    // The exit codes xdg-open documents.
    if (!isXdgOpen)
        return ended;
    // The explanation goes before the plain ending, as in "It does not exist. xdg-open ended with
    // exit code 2."
    if (code == 2)
        return QCoreApplication::translate("DocumentLauncher", "It does not exist.") + QLatin1Char(' ') + ended;
    if (code == 3)
        return QCoreApplication::translate("DocumentLauncher", "No program that can open it is installed.") +
               QLatin1Char(' ') + ended;
    return QCoreApplication::translate("DocumentLauncher", "No application could open it.") + QLatin1Char(' ') + ended;
}
