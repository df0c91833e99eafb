/*
 * Runs the crash-report mode in place of the normal start when the command line asks for it. The
 * saved frames are read into memory and turned into a trace, which is sent if the user agrees and
 * printed otherwise. Whether sending succeeds does not alter the exit status.
 */
#include "CrashReport.h"

#include "CrashHandler.h"
#include "Delay.h"
#include "HttpHelper.h"
#include "ProblemReport.h"
#include "ProblemReportBox.h"
#include "ServiceSettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QStringList>

#include <csignal>
#include <cstdio>

bool CrashReport::runIfRequested(int *status)
{
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2 || arguments.at(1) != QLatin1String(CrashHandler::ReportOption))
        return false;

    CrashHandler::Saved saved;
    // The program's own path counts as the first argument, so a valid call has exactly three. The
    // count is tested first, which keeps at(2) in range.
    if (arguments.size() != 3 || !CrashHandler::readCrashFile(arguments.at(2), &saved)) {
        std::fputs("No crash report in the given file.\n", stderr);
        *status = 1;
        return true;
    }
    // Everything is in memory now: the file goes, whatever happens next.
    QFile::remove(arguments.at(2));

    const QString trace = CrashHandler::trace(saved.frames);
    if (ProblemReportBox::ask(ProblemReportBox::crashText())) {
        ProblemReport::Data data;
        data.form = ProblemReport::Crash;
        data.function = trace;
        HttpHelper http;
        http.setTimeOut(ReplyTimeOutMs);
        http.doRequest(ProblemReport::url(ServiceSettings::reportServiceBase(), ProblemReport::applicationName(),
                                          saved.language, data));
        // The request runs in the background, so the method stays here until it ends; returning
        // earlier would let the process exit before the report is out.
        while (http.isRunning())
            delay(100);
        if (http.error == 0)
            qDebug() << "done";
        else
            qDebug() << "error is" << http.errorString;
    } else {
        qDebug() << trace;
    }
    *status = 128 + SIGSEGV;
    return true;
}
