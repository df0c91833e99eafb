/*
 * Gathers the report's fields into a query in a fixed order, with the form deciding which are
 * filled in, and joins it to the service's base address; nothing is sent from here.
 */
#include "ProblemReport.h"

#include "FileUtils.h"
#include "ProductInfo.h"
#include "UrlQuery.h"

#include <QCoreApplication>

QUrl ProblemReport::url(const QUrl &base, const QString &app, const QString &language, const Data &data)
{
    const bool crash = data.form == Crash;
    QByteArray query;
    UrlQuery::add(query, "app", app);
    UrlQuery::add(query, "ver", ProductInfo::version());
    // The service only knows this value.
    UrlQuery::add(query, "os", QStringLiteral("Mac"));
    UrlQuery::add(query, "lang", language.isEmpty() ? QStringLiteral("default") : language);
    // A crash passes empty text for these three, whatever the caller left in the fields, so a line
    // of 0 is not reported as a place.
    UrlQuery::add(query, "condition", crash ? QString() : data.condition);
    UrlQuery::add(query, "sourceFile", crash ? QString() : data.sourceFile);
    UrlQuery::add(query, "line", crash ? QString() : QString::number(data.line));
    UrlQuery::add(query, "function", data.function);
    // The inner location is left out for the other forms even when its fields are set.
    if (data.form == Spot) {
        UrlQuery::add(query, "innerSourceFile", data.innerSourceFile);
        UrlQuery::add(query, "innerLine", QString::number(data.innerLine));
    }

    return UrlQuery::withPath(base, QStringLiteral("/software/reportproblem.php"), query);
}

QString ProblemReport::applicationName()
{
    return FileUtils::getFileName(QCoreApplication::applicationFilePath());
}
