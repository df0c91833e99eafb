#include "ZORMessageConnection.h"

#include "ZorMessage.h"
#include "platform/ZORException.h"
#include "platform/ZORLogger.h"

#include <QDataStream>
#include <QHostAddress>
#include <QMetaMethod>
#include <QPointer>
#include <QTcpSocket>
#include <QThread>

namespace
{

bool isLoopbackPeer(const QTcpSocket *socket)
{
    QHostAddress peer = socket->peerAddress();
    // An IPv4 peer on a dual-stack socket shows as ::ffff:127.x.x.x.
    bool isV4 = false;
    const quint32 v4 = peer.toIPv4Address(&isV4);
    if (isV4)
        peer = QHostAddress(v4);
    return peer.isLoopback();
}

} // namespace

ZORMessageConnection::ZORMessageConnection(const QString &name, QTcpSocket *socket, QObject *parent)
    : QObject(parent), m_name(name)
{
    // Plug-ins run on this machine: a channel never reaches another host.
    if (!socket || !socket->isOpen() || !isLoopbackPeer(socket))
        throw ZORException(QStringLiteral("ZORMessageConnection: Invalid TCP connection!"));
    m_socket = socket;
    // A socket handed out by a server is the server's child; the channel owns it now.
    m_socket->setParent(this);
    connect(m_socket, &QTcpSocket::readyRead, this, &ZORMessageConnection::readyRead);
    // Bytes that came before the channel existed are not announced again.
    if (m_socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &ZORMessageConnection::readyRead, Qt::QueuedConnection);
}

ZORMessageConnection::~ZORMessageConnection()
{
    if (!m_socket)
        return;
    m_socket->disconnect(this);
    m_socket->close();
    // A receiver may destroy the channel inside the socket's own readyRead,
    // and the socket reads its members on return: the reading that runs
    // frees it once its receivers have returned, even from a nested loop.
    if (m_orphan) {
        m_socket->setParent(nullptr);
        *m_orphan = m_socket;
    } else {
        delete m_socket;
    }
}

bool ZORMessageConnection::isConnected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void ZORMessageConnection::sendMessage(ZorMessage *message)
{
    if (!message || !isConnected())
        throw ZORException(QStringLiteral("Connection is invalid to send this message!"));
    message->setSender(m_name);
    message->setTime(QDateTime::currentDateTime());

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(ZorMessage::StreamVersion);
        message->serialize(out);
    }
    if (m_socket->write(bytes) != bytes.size())
        throw ZORException(QStringLiteral("Connection is invalid to send this message!"));
    m_socket->flush();
    // Gives a peer that reads one message per batch a chance to take this one alone.
    QThread::usleep(50);
}

void ZORMessageConnection::readyRead()
{
    if (!m_socket)
        return;
    // A receiver may destroy the channel meanwhile: nothing of it is used
    // after the messages went out but through this pointer.
    const QPointer<ZORMessageConnection> alive(this);
    const QString name = m_name;
    QTcpSocket *orphan = nullptr;
    const bool outermost = !m_orphan;
    if (outermost)
        m_orphan = &orphan;
    try {
        receive(m_socket->readAll());
    } catch (const std::exception &e) {
        ZORLogger::write(ZORLogger::Error, __FILE__, __LINE__, Q_FUNC_INFO)
            << "Channel" << name << ZORLogger::detail(e.what());
    } catch (...) {
        ZORLogger::write(ZORLogger::Error, __FILE__, __LINE__, Q_FUNC_INFO) << "Channel" << name << "failed";
    }
    if (alive && outermost)
        m_orphan = nullptr;
    // Deleted once control has left the socket's signal.
    if (orphan)
        orphan->deleteLater();
}

void ZORMessageConnection::receive(const QByteArray &bytes)
{
    QPointer<ZORMessageConnection> alive(this);
    const char *refusal = nullptr;
    QList<ZorMessage *> parsed = m_framer.receive(bytes, &refusal);
    if (refusal)
        refuse(refusal);

    // A receiver may close or destroy the channel; what it has not seen is freed.
    while (!parsed.isEmpty()) {
        ZorMessage *message = parsed.takeFirst();
        if (alive && isSignalConnected(QMetaMethod::fromSignal(&ZORMessageConnection::messageArrived))) {
            emit messageArrived(message);
        } else {
            delete message;
        }
    }
    if (refusal && alive && m_socket)
        m_socket->abort();
}

void ZORMessageConnection::refuse(const char *why)
{
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "Channel" << m_name << why << "; closing it";
}
