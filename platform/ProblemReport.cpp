#include "ProblemReport.h"

#include "FileUtils.h"
#include "ProductInfo.h"

#include <QCoreApplication>

namespace
{
void add(QByteArray &query, const char *key, const QString &value)
{
    if (!query.isEmpty())
        query += '&';
    query += key;
    query += '=';
    query += QUrl::toPercentEncoding(value);
}
} // namespace

QUrl ProblemReport::url(const QUrl &base, const QString &app, const QString &language, const Data &data)
{
    const bool crash = data.form == Crash;
    QByteArray query;
    add(query, "app", app);
    add(query, "ver", ProductInfo::version());
    // The service only knows this value.
    add(query, "os", QStringLiteral("Mac"));
    add(query, "lang", language.isEmpty() ? QStringLiteral("default") : language);
    add(query, "condition", crash ? QString() : data.condition);
    add(query, "sourceFile", crash ? QString() : data.sourceFile);
    add(query, "line", crash ? QString() : QString::number(data.line));
    add(query, "function", data.function);
    if (data.form == Spot) {
        add(query, "innerSourceFile", data.innerSourceFile);
        add(query, "innerLine", QString::number(data.innerLine));
    }

    QUrl url(base);
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/software/reportproblem.php"));
    url.setFragment(QString());
    // Already encoded: strict mode keeps every escape as it is.
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

QString ProblemReport::applicationName()
{
    return FileUtils::getFileName(QCoreApplication::applicationFilePath());
}
