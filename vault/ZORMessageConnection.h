#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include "ZorMessageFramer.h"

class QTcpSocket;
class ZorMessage;

// The channel to one plug-in over a connected loopback socket: stamps and
// writes outgoing messages, and turns the incoming byte stream into messages.
class ZORMessageConnection : public QObject
{
    Q_OBJECT

public:
    // Takes the socket over (it becomes the channel's child and is closed and
    // deleted with it). Throws "ZORMessageConnection: Invalid TCP connection!"
    // for a null or closed socket, or one whose peer is not on this machine;
    // the socket then stays the caller's.
    ZORMessageConnection(const QString &name, QTcpSocket *socket, QObject *parent = nullptr);
    ~ZORMessageConnection() override;

    QString getName() const { return m_name; }
    bool isConnected() const;
    // Sets the message's sender to the channel's name and its time to now, then
    // writes it. Throws "Connection is invalid to send this message!" without
    // touching the message when the socket is not connected.
    void sendMessage(ZorMessage *message);

    // The largest message a peer may announce; a larger one closes the channel.
    static constexpr qint64 MaxMessageSize = ZorMessageFramer::MaxMessageSize;

signals:
    // One per complete incoming message, in order; the receiver owns it.
    void messageArrived(ZorMessage *message);
    void applicationProcessEvents();

protected slots:
    void readyRead();

protected:
    // Takes bytes as they came from the socket.
    void receive(const QByteArray &bytes);

private:
    // Closes the channel after bytes that can never form a message.
    void refuse(const char *why);

    QString m_name;
    QTcpSocket *m_socket = nullptr;
    ZorMessageFramer m_framer;
    // Set while a reading runs: where the channel, destroyed meanwhile,
    // leaves its socket for that reading to free.
    QTcpSocket **m_orphan = nullptr;
};
