#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QUrl;

// What the companion browser receives from the password manager: a web
// address with the account's credentials enciphered for it, and a copied
// password in an enciphered block of shared memory.
class PwdBrowserHandOff
{
public:
    static const int BlockSize = 1028;
    // The longest credential text the cipher carries whole.
    static const int MaxCredentialLength = 127;

    // The address an account's URL text opens. With a scheme, the URL's text
    // form; "//" and a host give "http://" + host + "/"; any other text (a
    // bare host with or without a port or path) is completed as "http://" +
    // the text as written. Empty when there is nothing to open.
    static QString urlText(const QString &written);
    // The same for a URL parsed from such a text; empty for an invalid one.
    static QString urlText(const QUrl &url);
    // Whether an address (as urlText gives it) is a web address, the only kind
    // an account hands on: http, https or ftp, with a host.
    static bool isWebAddress(const QString &urlText);
    // user + "," + password, enciphered under the first 32 characters of the
    // archive key with tweak 0; empty when that text is too long to go whole.
    static QString credentials(const QString &user, const QString &password);
    // The hand-off message's text: URL text, "1" and the credentials.
    static QString messageText(const QString &urlText, const QString &credentials);
    // The companion's command line after its program: launch text, launch
    // number, "0", the "System Files" folder, then (when a URL is given) the
    // URL text, "1" and the credentials.
    static QStringList arguments(const QString &launchText, quint16 launchNumber, const QString &systemPath,
                                 const QString &urlText = QString(), const QString &credentials = QString());
    // The enciphered 1028-byte block of "ZORK", the password in Latin-1 and a
    // zero byte; empty when the password takes more than 1023 bytes.
    static QByteArray clipboardBlock(const QString &password);
    // The eight key words of the block's cipher.
    static void clipboardKey(unsigned int key[8]);
};
