/*
 * Takes in loopback connections, gathers each one's bytes until a whole request is there, records
 * it and answers it from a timer. incomingConnection() prepares the socket and ties its readyRead
 * signal to readFrom(), which does the parsing, picks the reply and schedules it. Partial input
 * and the mark that a request was answered are kept as properties on the socket, so connections do
 * not share parsing state. The reply is picked when the request completes, so a test configures it
 * beforehand.
 */
#include "LoopbackHttpServer.h"

#include "FileFixtures.h"
#include "TestData.h"

#include <QHostAddress>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace
{
// Plus signs must become blanks before the percent-decoding: "a%2Bb+c" turns into "a%2Bb c" and
// then "a+b c". The other order would blank the encoded plus as well.
QString decodeComponent(QByteArray part)
{
    part.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(part));
}
} // namespace

// The first item wins when a key is repeated. An absent key gives a null string, as does a key
// sent without "=", so use queryKeys() to tell these two apart.
QString LoopbackHttpServer::Request::queryValue(const QString &key) const
{
    for (const auto &item : queryItems()) {
        if (item.first == key)
            return item.second;
    }
    return QString();
}

QStringList LoopbackHttpServer::Request::queryKeys() const
{
    QStringList keys;
    for (const auto &item : queryItems())
        keys << item.first;
    return keys;
}

LoopbackHttpServer::LoopbackHttpServer(bool tls, QObject *parent) : QTcpServer(parent), m_tls(tls) {}

LoopbackHttpServer *LoopbackHttpServer::trusted(QObject *parent)
{
    auto *server = new LoopbackHttpServer(true, parent);
    server->m_trustedCertificate = true;
    return server;
}

void LoopbackHttpServer::trustCertificate()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.addCaCertificates(QSslCertificate::fromPath(testDataPath(QStringLiteral("http/trusted-cert.pem"))));
    QSslConfiguration::setDefaultConfiguration(config);
}

// The key is compared with the path without its query. A later reply for the same path replaces
// the earlier one, also one from setRedirect(), which fills the same map.
void LoopbackHttpServer::setReplyFor(const QByteArray &path, const Reply &reply)
{
    m_replies.insert(path, reply);
}

void LoopbackHttpServer::setRedirect(const QByteArray &path, const QByteArray &location, const QByteArray &body,
                                     int status)
{
    Reply reply;
    reply.status = status;
    reply.body = body;
    reply.headers << qMakePair(QByteArray("Location"), location);
    m_replies.insert(path, reply);
}

bool LoopbackHttpServer::start()
{
    // Port 0 lets the system pick a free port, so baseUrl() has the real port only after this has
    // succeeded.
    return listen(QHostAddress::LocalHost, 0);
}

QUrl LoopbackHttpServer::baseUrl() const
{
    QUrl url;
    url.setScheme(m_tls ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(serverPort());
    return url;
}

// Replaces the fallback for paths that have no entry in m_replies. An answer already waiting on
// its timer keeps the values it was given.
void LoopbackHttpServer::setReply(const QByteArray &body, int delayMs, int status)
{
    m_body = body;
    m_delayMs = delayMs;
    m_status = status;
}

QList<QPair<QString, QString>> LoopbackHttpServer::decodeForm(const QByteArray &encoded)
{
    QList<QPair<QString, QString>> items;
    if (encoded.isEmpty())
        return items;
    for (const QByteArray &pair : encoded.split('&')) {
        // "a=b=c" gives the key "a" with the value "b=c", and "flag" gives a null value. The empty
        // piece in "a&&b" still yields an item, with an empty key.
        const int eq = pair.indexOf('=');
        if (eq < 0)
            items << qMakePair(decodeComponent(pair), QString());
        else
            items << qMakePair(decodeComponent(pair.left(eq)), decodeComponent(pair.mid(eq + 1)));
    }
    return items;
}

quint16 LoopbackHttpServer::refusedPort()
{
    // Bound for the whole run but never listening: a connection there is
    // refused, and no other test's server (they run side by side) nor any
    // outgoing connection can take the port, as they could one merely
    // probed and closed.
    static const quint16 port = [] {
        // The descriptor stays open on purpose, because closing it would release the port. The
        // static initialiser runs once, so later calls return the same number.
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The address still holds port 0 here, which makes bind() choose one; getsockname() then
        // writes the chosen port back into it. After a failure the result is 0 for the rest of the
        // run.
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return quint16(0);
        return quint16(ntohs(address.sin_port));
    }();
    return port;
}

void LoopbackHttpServer::incomingConnection(qintptr socketDescriptor)
{
    // Counted before the socket is set up, so connectionCount() includes connections whose TLS
    // handshake the client breaks off.
    ++m_connections;
    QTcpSocket *socket = nullptr;
    if (m_tls) {
        auto *ssl = new QSslSocket(this);
        if (!ssl->setSocketDescriptor(socketDescriptor)) {
            delete ssl;
            return;
        }
        const QString cert =
            m_trustedCertificate ? QStringLiteral("http/trusted-cert.pem") : QStringLiteral("http/cert.pem");
        const QString key =
            m_trustedCertificate ? QStringLiteral("http/trusted-key.pem") : QStringLiteral("http/key.pem");
        // Certificate and key must be set before startServerEncryption(), as the handshake
        // presents them. Both names follow the same flag, so they stay a matching pair.
        ssl->setLocalCertificate(QSslCertificate(readAll(testDataPath(cert))));
        ssl->setPrivateKey(QSslKey(readAll(testDataPath(key)), QSsl::Rsa));
        // This only begins the handshake, which goes on in the event loop. readyRead then
        // announces decrypted bytes, so readFrom() treats both kinds of socket alike.
        ssl->startServerEncryption();
        socket = ssl;
    } else {
        socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(socketDescriptor)) {
            delete socket;
            return;
        }
    }
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
    // The socket goes away by itself after the disconnect, which is why the delayed answer in
    // readFrom() holds it through a QPointer.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

void LoopbackHttpServer::readFrom(QTcpSocket *socket)
{
    // A request may arrive in several pieces: what earlier calls left over is put in front, and
    // parsing starts again from the first byte.
    QByteArray buffer = socket->property("pending").toByteArray() + socket->readAll();
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    // Once a request was answered, further bytes are merely stored, so a connection adds no second
    // entry to m_requests.
    if (headerEnd < 0 || socket->property("answered").toBool()) {
        socket->setProperty("pending", buffer);
        return;
    }
    Request request;
    // Splitting at the line feed leaves a carriage return on each line, which trimmed() removes.
    // value() yields an empty array where the request line is too short.
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.target = first.value(1);
    const int q = request.target.indexOf('?');
    request.path = q < 0 ? request.target : request.target.left(q);
    request.query = q < 0 ? QByteArray() : request.target.mid(q + 1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        // Lines without a name before the colon are skipped. When a header is repeated, the last
        // value stays.
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    const int length = request.headers.value("content-length", "0").toInt();
    // The 4 is the length of the blank-line separator. With headerEnd 100 and a length of 20, the
    // request is whole at 124 bytes; a missing or non-numeric length counts as 0.
    if (buffer.size() - headerEnd - 4 < length) {
        socket->setProperty("pending", buffer);
        return;
    }
    request.body = buffer.mid(headerEnd + 4, length);
    // Marked and recorded before the signal, so that a slot finds the request in requests(), and
    // one that runs an event loop cannot cause a second answer.
    socket->setProperty("answered", true);
    m_requests << request;
    emit requestReceived();

    Reply answer;
    if (m_replies.contains(request.path)) {
        answer = m_replies.value(request.path);
    } else {
        answer.status = m_status;
        answer.body = m_body;
        answer.delayMs = m_delayMs;
    }
    QPointer<QTcpSocket> target(socket);
    QTimer::singleShot(answer.delayMs, this, [this, target, answer] {
        // Counts each answer whose delay has run out, even if the client has left by then and
        // nothing is written.
        ++m_repliesSent;
        if (!target || target->state() != QAbstractSocket::ConnectedState)
            return;
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " Reply\r\n";
        reply += "Content-Type: text/plain\r\nConnection: close\r\n";
        for (const auto &header : answer.headers)
            reply += header.first + ": " + header.second + "\r\n";
        // For a body of 10 bytes, -2 announces 10, -1 announces nothing and 25 announces 25,
        // whatever is really sent.
        if (answer.contentLength == -2)
            reply += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
        else if (answer.contentLength >= 0)
            reply += "Content-Length: " + QByteArray::number(answer.contentLength) + "\r\n";
        reply += "\r\n";
        // The cut does not change the announced length: 10 bytes with sendBytes 4 and
        // contentLength -2 announce 10 and deliver 4.
        const QByteArray body = answer.sendBytes < 0 ? answer.body : answer.body.left(int(answer.sendBytes));
        if (answer.stall) {
            // A stalled reply stands for a slow server: its first bytes come
            // apart from the head, as they would over a real network.
            target->write(reply);
            QTimer::singleShot(50, this, [target, body] {
                if (target && target->state() == QAbstractSocket::ConnectedState)
                    target->write(body);
            });
            return;
        }
        target->write(reply + body);
        // disconnectFromHost() first lets the pending bytes go out, so the reply is not cut off by
        // closing right after the write.
        target->disconnectFromHost();
    });
}
