#include "ZORMessageConnection.h"

#include "ZorMessage.h"
#include "platform/ZORException.h"
#include "platform/ZORLogger.h"

#include <QBuffer>
#include <QDataStream>
#include <QHostAddress>
#include <QMetaMethod>
#include <QPointer>
#include <QTcpSocket>
#include <QThread>
#include <QtEndian>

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

// What the header of the message at the start of `bytes` tells.
enum : qint64 { NeedMore = 0, Unknown = -1, TooLarge = -2, Corrupt = -3 };

// The whole length of the message at the start of `bytes` (time, sender, type,
// text as QDataStream writes them), read from its fixed fields and length
// prefixes only; NeedMore until those are there. Unknown for a time with a
// named time zone, whose length only reading it tells.
qint64 frameLength(const QByteArray &bytes, qint64 cap)
{
    const qint64 size = bytes.size();
    const uchar *data = reinterpret_cast<const uchar *>(bytes.constData());
    // The time: qint64 day, quint32 milliseconds, qint8 time spec.
    qint64 pos = 13;
    if (size < pos)
        return NeedMore;
    const qint8 spec = qint8(data[12]);
    if (spec == Qt::OffsetFromUTC)
        pos += 4;
    else if (spec == Qt::TimeZone)
        return Unknown;
    for (int text = 0; text < 2; ++text) {
        if (size < pos + 4)
            return NeedMore;
        const quint32 length = qFromBigEndian<quint32>(data + pos);
        pos += 4;
        if (length != 0xffffffffu) {
            if (length & 1u)
                return Corrupt; // never UTF-16
            if (qint64(length) > cap)
                return TooLarge;
            pos += length;
        }
        if (text == 0)
            pos += 4; // the type
    }
    return pos > cap ? TooLarge : pos;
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
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->close();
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
    try {
        if (!m_socket)
            return;
        receive(m_socket->readAll());
    } catch (const std::exception &e) {
        ZORLogger::write(ZORLogger::Error, __FILE__, __LINE__, Q_FUNC_INFO) << "Channel" << m_name << e.what();
    } catch (...) {
        ZORLogger::write(ZORLogger::Error, __FILE__, __LINE__, Q_FUNC_INFO) << "Channel" << m_name << "failed";
    }
}

void ZORMessageConnection::receive(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    m_buffer.append(bytes);
    // Until the message announced is complete there is nothing to read.
    if (m_needed > 0 && m_buffer.size() < m_needed)
        return;
    parseBuffer();
}

void ZORMessageConnection::refuse(const char *why)
{
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "Channel" << m_name << why << "; closing it";
    m_buffer.clear();
    m_needed = 0;
}

void ZORMessageConnection::parseBuffer()
{
    QPointer<ZORMessageConnection> alive(this);
    qint64 consumed = 0;
    bool refused = false;
    QList<ZorMessage *> parsed;
    {
        QBuffer device(&m_buffer);
        device.open(QIODevice::ReadOnly);
        QDataStream in(&device);
        in.setVersion(ZorMessage::StreamVersion);
        while (consumed < m_buffer.size()) {
            const qint64 length = frameLength(QByteArray::fromRawData(m_buffer.constData() + consumed,
                                                                      int(m_buffer.size() - consumed)),
                                              MaxMessageSize);
            if (length == NeedMore)
                break;
            if (length == TooLarge) {
                refuse("announced a message larger than the limit");
                refused = true;
                break;
            }
            if (length == Corrupt) {
                refuse("received bytes that form no message");
                refused = true;
                break;
            }
            if (length > 0 && m_buffer.size() - consumed < length)
                break;
            device.seek(consumed);
            in.resetStatus();
            in.startTransaction();
            ZorMessage message;
            message.deserialize(in);
            if (in.commitTransaction() && (length < 0 || device.pos() - consumed == length)) {
                consumed = device.pos();
                parsed.append(new ZorMessage(message));
                continue;
            }
            // Anything but a message cut short can never become one.
            if (length > 0 || in.status() == QDataStream::ReadCorruptData) {
                refuse("received bytes that form no message");
                refused = true;
            }
            break;
        }
    }
    if (!refused) {
        if (consumed > 0)
            m_buffer.remove(0, int(consumed));
        // The message now at the start, when its header tells its length.
        m_needed = qMax<qint64>(0, frameLength(m_buffer, MaxMessageSize));
    }

    // A receiver may close or destroy the channel; what it has not seen is freed.
    while (!parsed.isEmpty()) {
        ZorMessage *message = parsed.takeFirst();
        if (alive && isSignalConnected(QMetaMethod::fromSignal(&ZORMessageConnection::messageArrived))) {
            emit messageArrived(message);
        } else {
            delete message;
        }
    }
    if (refused && alive && m_socket)
        m_socket->abort();
}
