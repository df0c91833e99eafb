// An HTTP reply, as it comes on a loopback socket, through the HTTP helper
// and then the update reply reader.
#include "FuzzHelper.h"
#include "HttpHelper.h"
#include "UpdateCheck.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

QTcpServer *server = nullptr;
QByteArray answer;

void setup()
{
    server = new QTcpServer;
    Fuzz::require(server->listen(QHostAddress::LocalHost), "no loopback server");
    // Each connection gets the input as its whole answer, then is closed.
    QObject::connect(server, &QTcpServer::newConnection, [] {
        while (QTcpSocket *socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                socket->write(answer);
                socket->disconnectFromHost();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

} // namespace

TW_FUZZ_TARGET(setup)
{
    answer = input.bytes;
    HttpHelper http;
    http.setTimeOut(2000);
    http.setMaxReplySize(UpdateCheck::MaxReplySize);
    http.doRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/software/checkforupdates.php").arg(server->serverPort())));
    QElapsedTimer waited;
    waited.start();
    while (http.isRunning()) {
        // Ended by its own 2 s time-out at the latest; the bound only guards
        // against a request that never ends, whatever the machine's load.
        Fuzz::require(waited.elapsed() < 30000, "a request outlived its time-out");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    if (http.error == 0)
        UpdateCheck::readReply(http.response.toUtf8());
    else
        Fuzz::require(http.response.isEmpty() || http.error != HttpHelper::ReplyTooLargeError,
                      "a reply over the limit was kept");
}
