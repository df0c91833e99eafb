#pragma once

#include "vault/ZORMessageConnection.h"
#include "vault/ZorMessage.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

// A channel over an accepted loopback connection and the plug-in's end of it.
// Header-only: users link the vault library.
//
//     Link link;
//     QVERIFY(link.open());
//     link.attach();                 // our channel, recording what arrives
//     link.peerWrite(Link::wireForm(answer));
struct Link {
    QTcpServer server;
    std::unique_ptr<QTcpSocket> peer;
    QTcpSocket *accepted = nullptr;
    std::unique_ptr<ZORMessageConnection> channel;
    QList<ZorMessage> received;

    bool open(const QHostAddress &address = QHostAddress::LocalHost)
    {
        if (!server.listen(address))
            return false;
        peer = std::make_unique<QTcpSocket>();
        peer->connectToHost(address, server.serverPort());
        if (!server.waitForNewConnection(TryWaitMs) || !peer->waitForConnected(TryWaitMs))
            return false;
        accepted = server.nextPendingConnection();
        return accepted != nullptr;
    }
    // Our channel on the accepted socket; with `record`, what arrives is kept
    // in `received` (and deleted, as a receiver must).
    void attach(const QString &name = QStringLiteral("CloudChannel"), bool record = true)
    {
        channel = std::make_unique<ZORMessageConnection>(name, accepted);
        if (record)
            QObject::connect(channel.get(), &ZORMessageConnection::messageArrived, [this](ZorMessage *m) {
                received.append(*m);
                delete m;
            });
    }
    void peerWrite(const QByteArray &bytes)
    {
        peer->write(bytes);
        peer->flush();
    }
    // What the peer has received once `size` bytes are there, or what came
    // within a minute (a guard against a hang only).
    QByteArray peerRead(int size)
    {
        QByteArray bytes;
        QElapsedTimer timer;
        timer.start();
        while (bytes.size() < size && timer.elapsed() < 60000) {
            if (peer->bytesAvailable() == 0)
                peer->waitForReadyRead(100);
            bytes += peer->readAll();
        }
        return bytes;
    }
    // The next whole message the peer has received, without waiting; type -1 when none is there.
    ZorMessage peerNext()
    {
        ZorMessage message;
        message.setType(-1);
        peer->startTransaction();
        QDataStream in(peer.get());
        in.setVersion(ZorMessage::StreamVersion);
        ZorMessage read;
        in >> read;
        if (in.status() == QDataStream::Ok) {
            peer->commitTransaction();
            return read;
        }
        peer->rollbackTransaction();
        return message;
    }
    static QByteArray wireForm(const ZorMessage &message)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(ZorMessage::StreamVersion);
        out << message;
        return bytes;
    }
};
