#pragma once

#include <QByteArray>
#include <QList>

class ZorMessage;

// The plug-in channel's framing: turns the incoming byte stream, in whatever
// pieces it arrives, into whole messages. Free of the socket, so the same
// bytes give the same messages however they are cut.
class ZorMessageFramer
{
public:
    // The largest message a peer may announce.
    static constexpr qint64 MaxMessageSize = 64 * 1024 * 1024;
    ZorMessageFramer() = default;
    ZorMessageFramer(const ZorMessageFramer &) = delete;
    ZorMessageFramer &operator=(const ZorMessageFramer &) = delete;
    // Appends bytes and returns the messages they complete, in order, for the
    // caller to own. When the bytes can never form a message, `refusal` gets
    // the reason and the buffer is emptied; the messages before them are still
    // returned.
    QList<ZorMessage *> receive(const QByteArray &bytes, const char **refusal);
    // Bytes received but not yet part of a whole message.
    int pending() const { return m_buffer.size(); }

private:
    QList<ZorMessage *> parse(const char **refusal);
    QByteArray m_buffer;
    // Length of the message at the start of the buffer once its header told
    // it, so that its pieces are not read again at every arrival.
    qint64 m_needed = 0;
};
