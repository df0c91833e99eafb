// Bytes a plug-in sends over its channel, framed into messages whole and cut
// into pieces where the input says.
#include "FuzzHelper.h"
#include "ZorMessage.h"
#include "ZorMessageFramer.h"

#include <QDataStream>

namespace {

void setup() {}

// What a receiver sees of a message.
QString content(const ZorMessage &m)
{
    const QDateTime t = m.getTime();
    return QStringLiteral("%1|%2|%3|%4")
        .arg(t.isValid() ? QString::number(t.toMSecsSinceEpoch()) : QStringLiteral("-"), m.getSender(),
             QString::number(m.getType()), m.getText());
}

QByteArray wire(const ZorMessage &message)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(ZorMessage::StreamVersion);
    message.serialize(out);
    return bytes;
}

// The messages' wire forms and whether the channel closed; their contents
// go to `contents` when asked.
QByteArrayList take(QList<ZorMessage *> messages, bool refused, bool &closed, QStringList *contents = nullptr)
{
    QByteArrayList forms;
    for (ZorMessage *m : messages) {
        m->toString();
        forms << wire(*m);
        if (contents)
            *contents << content(*m);
        delete m;
    }
    closed = closed || refused;
    return forms;
}

} // namespace

TW_FUZZ_TARGET(setup)
{
    if (input.bytes.isEmpty())
        return;
    // The first byte gives the length of the pieces, the rest is the stream.
    const int piece = uchar(input.bytes.at(0)) % 64 + 1;
    const QByteArray stream = input.bytes.mid(1);

    const char *refusal = nullptr;
    bool wholeClosed = false;
    ZorMessageFramer whole;
    QStringList contents;
    const QByteArrayList wholeForms = take(whole.receive(stream, &refusal), refusal, wholeClosed, &contents);

    bool cutClosed = false;
    ZorMessageFramer cut;
    QByteArrayList cutForms;
    for (int at = 0; at < stream.size() && !cutClosed; at += piece)
        cutForms += take(cut.receive(stream.mid(at, piece), &refusal), refusal, cutClosed);

    Fuzz::require(wholeForms == cutForms && wholeClosed == cutClosed,
                  "the channel's messages depend on how the bytes were cut");
    Fuzz::require(wholeClosed || whole.pending() == cut.pending(), "the channel kept different bytes");

    // What was read, written again, reads as the same message (the wire form
    // may differ: the toolkit writes odd time fields in its own way).
    for (int i = 0; i < wholeForms.size(); ++i) {
        ZorMessageFramer again;
        bool closed = false;
        QStringList back;
        take(again.receive(wholeForms.at(i), &refusal), refusal, closed, &back);
        Fuzz::require(back == QStringList{contents.at(i)} && !closed, "a message changed on a round trip");
    }
}
