#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

// The update check's request and reply, free of any window: the URL asked
// for, the reading of the service's XML answer and the meaning of the HTTP
// helper's error code.
class UpdateCheck
{
public:
    // What the request tells the service.
    struct Request {
        QString version;  // "5.4.19"
        QString language; // "en_US"
        QString productId;
        QString vendorId;
        QString serial;
        QString osVersion;
        bool vaultExists = true;
    };

    // The three texts of an answer; all empty when the body is not
    // well-formed XML.
    struct Reply {
        QString releaseNote;
        QString version;
        QString url;
    };

    // Results of the check: an offer; the proxy refused (nothing to tell);
    // the service answered without an offer; no answer came at all; the
    // lock or the quit ended the wait (nothing to tell, nothing shown).
    enum Result { Offered = 0, Silent = 1, Failed = 2, Unreachable = 3, Dropped = 4 };

    // `base` followed by "/software/checkforupdates.php" and the query, every
    // value percent-encoded on its own.
    static QUrl requestUrl(const QUrl &base, const Request &request);
    // The version the service is told: the shown version less its letter.
    static QString versionText();
    // "MacOS_X_..." from a Mac version code (5 is 10.3 ... 11 is 10.9).
    static QString macOsText(int code);

    // Reads the first "ReleaseNote", "version" and "url" elements (exact
    // names, anywhere in the document) in one pass. `body` is the bytes of
    // the reply; its XML declaration decides the encoding (UTF-8 if none).
    static Reply readReply(const QByteArray &body);

    // 0 for error code 0, 1 for 101 (the proxy refused), else one Error line
    // holding `errorText` and 2 when the service `answered` (an HTTP error
    // status), 3 when it did not.
    static int resultOf(int errorCode, const QString &errorText, bool answered);

    // For tests: a function whose result the check returns at once, without
    // a request; an empty one restores the service.
    using Answer = std::function<int()>;
    static void setAnswer(Answer answer);
    static const Answer &answer();

    // Largest reply body the check reads.
    static const qint64 MaxReplySize = 1024 * 1024;
};
