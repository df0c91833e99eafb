#include "ZorMessageFramer.h"

#include "ZorMessage.h"

#include <QBuffer>
#include <QDataStream>
#include <QtEndian>

namespace
{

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
    // The time: qint64 day, quint32 milliseconds, qint8 Qt::TimeSpec.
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

QList<ZorMessage *> ZorMessageFramer::receive(const QByteArray &bytes, const char **refusal)
{
    *refusal = nullptr;
    if (bytes.isEmpty())
        return {};
    m_buffer.append(bytes);
    // Until the message announced is complete there is nothing to read.
    if (m_needed > 0 && m_buffer.size() < m_needed)
        return {};
    return parse(refusal);
}

QList<ZorMessage *> ZorMessageFramer::parse(const char **refusal)
{
    qint64 consumed = 0;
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
                *refusal = "announced a message larger than the limit";
                break;
            }
            if (length == Corrupt) {
                *refusal = "received bytes that form no message";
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
            if (length > 0 || in.status() == QDataStream::ReadCorruptData)
                *refusal = "received bytes that form no message";
            break;
        }
    }
    if (*refusal) {
        m_buffer.clear();
        m_needed = 0;
        return parsed;
    }
    if (consumed > 0)
        m_buffer.remove(0, int(consumed));
    // The message now at the start, when its header tells its length.
    m_needed = qMax<qint64>(0, frameLength(m_buffer, MaxMessageSize));
    return parsed;
}
