/*
 * Builds the URL that asks the service for an update, turns the HTTP helper's error code into a
 * result and picks three texts out of the XML reply. The main window sends the URL, passes the
 * error code to resultOf() and calls readReply() only for Offered. Nothing is kept between calls
 * except the answer installed by setAnswer(), which checkUpdate() uses in place of a request.
 */
#include "UpdateCheck.h"

#include "ProductInfo.h"
#include "UrlQuery.h"
#include "ZORLogger.h"

#include <QXmlStreamReader>

QUrl UpdateCheck::requestUrl(const QUrl &base, const Request &request)
{
    QByteArray query;
    UrlQuery::add(query, "ver", request.version);
    // The service's own value for this build.
    UrlQuery::add(query, "os", QStringLiteral("mac"));
    UrlQuery::add(query, "lang", request.language);
    UrlQuery::add(query, "rel", QStringLiteral("vennox"));
    UrlQuery::add(query, "pid", request.productId);
    UrlQuery::add(query, "vid", request.vendorId);
    UrlQuery::add(query, "ser", request.serial);
    UrlQuery::add(query, "osver", request.osVersion);
    UrlQuery::add(query, "isVault", request.vaultExists ? QStringLiteral("1") : QStringLiteral("0"));
    return UrlQuery::withPath(base, QStringLiteral("/software/checkforupdates.php"), query);
}

QString UpdateCheck::versionText()
{
    QString version = ProductInfo::version();
    // Drops the last character whatever it is: "5.4.19a" becomes "5.4.19".
    version.chop(1);
    return version;
}

QString UpdateCheck::macOsText(int code)
{
    if (code >= 5 && code <= 11)
        return QStringLiteral("MacOS_X_10.%1").arg(code - 2);
    return QStringLiteral("MacOS_X_%1").arg(code);
}

UpdateCheck::Reply UpdateCheck::readReply(const QByteArray &body)
{
    // A stream reader keeps no tree and does not recurse, so a deep or huge
    // body cannot exhaust the stack; it loads no external entity and stops
    // at its expansion limit.
    QXmlStreamReader reader(body);
    // Names are then compared as written, prefix included: "a:url" is not "url".
    reader.setNamespaceProcessing(false);

    struct Target {
        QLatin1String name;
        QString *text;
        int depth; // > 0 while inside the first such element
        bool done;
    };
    Reply reply;
    Target targets[] = {{QLatin1String("ReleaseNote"), &reply.releaseNote, 0, false},
                        {QLatin1String("version"), &reply.version, 0, false},
                        {QLatin1String("url"), &reply.url, 0, false}};

    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // Inside a target every further element raises its depth, so a child's end does not
            // close it: for a url holding "a" and then a child holding "c", the depth runs 1, 2,
            // 1, 0 and the text is "ac".
            for (Target &t : targets) {
                if (t.depth > 0)
                    ++t.depth;
                else if (!t.done && reader.qualifiedName() == t.name)
                    t.depth = 1;
            }
            break;
        case QXmlStreamReader::EndElement:
            for (Target &t : targets) {
                if (t.depth > 0 && --t.depth == 0)
                    t.done = true;
            }
            break;
        case QXmlStreamReader::Characters:
            // The reader may hand over one text in several pieces, hence append().
            for (Target &t : targets) {
                if (t.depth > 0)
                    t.text->append(reader.text());
            }
            break;
        default:
            break;
        }
    }
    // A body cut short may have filled some texts already; they are dropped, so no half link gets
    // out.
    if (reader.hasError())
        return Reply();
    return reply;
}

int UpdateCheck::resultOf(int errorCode, const QString &errorText, bool answered)
{
    if (errorCode == 0)
        return Offered;
    if (errorCode == 101)
        return Silent;
    ZORLogger::write(ZORLogger::Error, __FILE__, __LINE__, Q_FUNC_INFO) << errorText;
    return answered ? Failed : Unreachable;
}

namespace
{
UpdateCheck::Answer &installedAnswer()
{
    // Made on first use. An empty function tests false, which is how checkUpdate() knows to ask
    // the service.
    static UpdateCheck::Answer a;
    return a;
}
} // namespace

void UpdateCheck::setAnswer(Answer answer)
{
    installedAnswer() = std::move(answer);
}

const UpdateCheck::Answer &UpdateCheck::answer()
{
    return installedAnswer();
}
