// Bytes a plug-in sends over its channel, framed into messages whole and cut
// into pieces where the input says.
#include "FuzzHelper.h"
#include "ZorMessage.h"
#include "ZorMessageFramer.h"

#include <QDataStream>

namespace {

void setup() {}

QByteArray wire(const ZorMessage &message)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(ZorMessage::StreamVersion);
    message.serialize(out);
    return bytes;
}

// The messages' wire forms and whether the channel closed.
QByteArrayList take(QList<ZorMessage *> messages, bool refused, bool &closed)
{
    QByteArrayList forms;
    for (ZorMessage *m : messages) {
        m->toString();
        forms << wire(*m);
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
    const QByteArrayList wholeForms = take(whole.receive(stream, &refusal), refusal, wholeClosed);

    bool cutClosed = false;
    ZorMessageFramer cut;
    QByteArrayList cutForms;
    for (int at = 0; at < stream.size() && !cutClosed; at += piece)
        cutForms += take(cut.receive(stream.mid(at, piece), &refusal), refusal, cutClosed);

    Fuzz::require(wholeForms == cutForms && wholeClosed == cutClosed,
                  "the channel's messages depend on how the bytes were cut");
    Fuzz::require(wholeClosed || whole.pending() == cut.pending(), "the channel kept different bytes");

    // What was read, written again, reads as the same message.
    for (const QByteArray &form : wholeForms) {
        ZorMessageFramer again;
        bool closed = false;
        const QByteArrayList back = take(again.receive(form, &refusal), refusal, closed);
        Fuzz::require(back == QByteArrayList{form} && !closed, "a message changed on a round trip");
    }
}
