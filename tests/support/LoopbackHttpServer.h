#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QTcpServer>
#include <QUrl>

// A small HTTP/1.1 server on 127.0.0.1 for tests, plain or TLS (with the
// self-signed certificate of tests/data/http, which clients must refuse).
// Every complete request is recorded and answered with the configured reply,
// after an optional delay; each connection carries one request.
class LoopbackHttpServer : public QTcpServer
{
    Q_OBJECT

public:
    struct Request {
        QByteArray method;
        QByteArray target; // as sent: path and query
        QByteArray path;
        QByteArray query;                     // raw, still encoded
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;

        // The query decoded as an HTML form would be.
        QList<QPair<QString, QString>> queryItems() const { return decodeForm(query); }
        QString queryValue(const QString &key) const;
        QStringList queryKeys() const;
    };

    explicit LoopbackHttpServer(bool tls = false, QObject *parent = nullptr);

    // Listens on a free port of 127.0.0.1.
    bool start();
    // "http://127.0.0.1:<port>" or "https://...".
    QUrl baseUrl() const;

    void setReply(const QByteArray &body, int delayMs = 0, int status = 200);

    QList<Request> requests() const { return m_requests; }
    int connectionCount() const { return m_connections; }
    int repliesSent() const { return m_repliesSent; }

    // application/x-www-form-urlencoded: "&" separates, the first "=" splits,
    // "+" is a blank, then percent-decoding as UTF-8.
    static QList<QPair<QString, QString>> decodeForm(const QByteArray &encoded);
    // A port on 127.0.0.1 where nobody listens.
    static quint16 refusedPort();

signals:
    void requestReceived();

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    void readFrom(QTcpSocket *socket);

    bool m_tls;
    QByteArray m_body;
    int m_delayMs = 0;
    int m_status = 200;
    QList<Request> m_requests;
    int m_connections = 0;
    int m_repliesSent = 0;
};
