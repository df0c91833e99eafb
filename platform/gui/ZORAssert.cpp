/*
 * Turns a failed condition into a line on standard error, a question to the user and, on Ok, a
 * report sent over HTTP. Both entry points go through report(), which differs only by whether it
 * gets a spot. The calling thread is held until the boxes are closed and the request has ended.
 */
#include "ZORAssert.h"

#include "HttpHelper.h"
#include "MainWindowState.h"
#include "ProblemReport.h"
#include "ProblemReportBox.h"
#include "ServiceSettings.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QThread>

#include <cstdio>

namespace
{
QString text(const char *value)
{
    // A null pointer becomes an empty string, so callers may pass locations that are not known.
    return QString::fromUtf8(value ? value : "");
}

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

void sendReport(const QUrl &url)
{
    HttpHelper http;
    http.doRequest(url);

    QProgressDialog progress(nullptr, Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
    progress.setFixedSize(300, 80);
    progress.setLabelText(QStringLiteral("Sending Report. . ."));
    progress.setCancelButton(nullptr);
    // Without these two settings the dialog would reset and hide itself on reaching 100, before
    // the full bar is seen.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setRange(0, 100);
    progress.setValue(0);
    progress.show();
    int value = 0;
    while (http.isRunning()) {
        // Short of the end until the reply is in.
        progress.setValue(qMin(++value, 99));
        // The loop blocks the caller's own event loop, so events are handled here to keep the
        // window painted. With one step per 100 ms round, the bar reaches 99 after about 10
        // seconds and then waits there.
        QCoreApplication::processEvents();
        QThread::msleep(100);
    }
    progress.setValue(100);
    progress.repaint();
    QThread::msleep(100);
    progress.close();

    QMessageBox::information(
        nullptr, QStringLiteral("Send Report"),
        http.error != 0
            ? QStringLiteral("Error sending report!\n%2 (%1)").arg(QString::number(http.error), http.errorString)
            : QStringLiteral("Report was sent successful!"),
        QMessageBox::Ok);
}

int report(const char *file, int line, const std::string &function, const std::string &condition,
           const ZORSpotItem *spot)
{
    std::string message = "Assertion failed at " + std::string(file ? file : "") + ":" + std::to_string(line) +
                          " inside " + function + " Condition: " + condition;
    if (spot) {
        message += " called from " + spot->function + " line " + std::to_string(spot->line) + " in file " +
                   std::string(spot->file ? spot->file : "");
    }
    // Written and flushed before the box opens, so the line is out even if the user never answers.
    std::fputs(message.c_str(), stderr);
    std::fflush(stderr);

    const QString box = ProblemReportBox::assertionText(text(file), line, text(function), text(condition),
                                                        ServiceSettings::supportEmail());
    if (!ProblemReportBox::ask(box))
        return 0;

    ProblemReport::Data data;
    // The form follows from the spot alone; the inner file and line are filled in only for the
    // Spot form.
    data.form = spot ? ProblemReport::Spot : ProblemReport::Assertion;
    data.condition = text(condition);
    data.sourceFile = text(file);
    data.line = line;
    data.function = text(function);
    if (spot) {
        data.innerSourceFile = text(spot->file);
        data.innerLine = spot->line;
    }
    sendReport(ProblemReport::url(ServiceSettings::reportServiceBase(), ProblemReport::applicationName(),
                                  MainWindowState::curLanguage, data));
    return 0;
}
} // namespace

int __zorassert(const char *file, int line, std::string function, std::string condition)
{
    return report(file, line, function, condition, nullptr);
}

int __zorassert_spot(const char *file, int line, std::string function, std::string condition, ZORSpotItem spot)
{
    // The address of the by-value parameter is enough, because report() finishes with it before
    // returning.
    return report(file, line, function, condition, &spot);
}
