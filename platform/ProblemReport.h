#pragma once

#include <QString>
#include <QUrl>

// The problem-report request: one GET to the report service whose query tells
// the program, its version, the language in use and where the problem arose.
class ProblemReport
{
public:
    // Assertion: a failed condition. Spot: the same with an inner location
    // (two more keys). Crash: only the stack trace, sent as `function`.
    enum Form { Assertion, Spot, Crash };

    struct Data {
        Form form = Assertion;
        QString condition;
        QString sourceFile;
        int line = 0;
        QString function;
        QString innerSourceFile;
        int innerLine = 0;
    };

    // The service base (scheme, host, port, optional path prefix) followed by
    // "/software/reportproblem.php" and the query. Each value is
    // percent-encoded on its own, so "&", "=", "+" and "#" inside a value stay
    // part of it. An empty `language` is sent as "default".
    static QUrl url(const QUrl &base, const QString &app, const QString &language, const Data &data);

    // The running executable's file name, the `app` of every report.
    static QString applicationName();
};
