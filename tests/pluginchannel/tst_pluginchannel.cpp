/*
 * Exercises the message channel between the application and a plug-in, from the bytes of one
 * message up to the registry whose records own the channels. Most tests open a Link, a pair of
 * connected sockets: raw bytes written on the peer end reach the channel through the accepted end,
 * and complete messages collect in received. Expected bytes come from wireForm, whose layout is
 * confirmed separately by decode. Socket traffic needs a turning event loop, so its effects are
 * awaited with the QTRY macros, while a plain compare marks what must already hold.
 */
#include "ErrorOf.h"
#include "FileFixtures.h"
#include "TestData.h"
#include "PluginLink.h"
#include "platform/ZORLogger.h"
#include "vault/ZORMessageConnection.h"
#include "vault/ZORPlugin.h"
#include "vault/ZORPluginManager.h"
#include "vault/ZorMessage.h"

#include <QBuffer>
#include <QDataStream>
#include <QNetworkInterface>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace
{

// The wire form decoded field by field, independently of the code under test.
struct Decoded {
    qint64 julianDay = 0;
    quint32 msecs = 0;
    qint8 spec = -1;
    QByteArray senderBytes; // the length word and the UTF-16 units
    qint32 type = 0;
    QString text;
    // True only when every field was read and no byte was left over.
    bool ok = false;
};

// Reads nothing between spec and the sender, so it fits only times that carry no extra zone or
// offset data, such as local time.
Decoded decode(const QByteArray &bytes)
{
    Decoded d;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_4);
    in >> d.julianDay >> d.msecs >> d.spec;
    quint32 length = 0;
    in >> length;
    // The time takes 8 + 4 + 1 = 13 bytes. For "Chan" the length word says 8, so 4 + 8 = 12 bytes
    // are kept; 0xffffffff marks a null string, which has no units, so just the word is kept.
    d.senderBytes = bytes.mid(13, 4 + (length == 0xffffffffu ? 0 : int(length)));
    in.skipRawData(length == 0xffffffffu ? 0 : int(length));
    in >> d.type >> d.text;
    d.ok = in.status() == QDataStream::Ok && in.atEnd();
    return d;
}

// The version is fixed because QDataStream writes QDateTime differently in different versions,
// which would shift the offsets used here.
QByteArray wireForm(const ZorMessage &message)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_4);
    out << message;
    return bytes;
}

// The fixed time gives the same bytes on each call, so a test can build a message again to get its
// size or expected form.
ZorMessage makeMessage(const QString &sender, qint32 type, const QString &text)
{
    ZorMessage m;
    m.setTime(QDateTime(QDate(2020, 5, 6), QTime(7, 8, 9, 10)));
    m.setSender(sender);
    m.setType(type);
    m.setText(text);
    return m;
}

// A channel whose incoming bytes the test hands over directly.
class FedChannel : public ZORMessageConnection
{
public:
    using ZORMessageConnection::ZORMessageConnection;
    // Bypasses the socket and the event loop, so a completed message has been delivered when this
    // returns.
    void feed(const QByteArray &bytes) { receive(bytes); }
};
} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table for its
// namesake, which runs once per row.
class TestPluginChannel : public QObject
{
    Q_OBJECT

private slots:
    void messageWireForm();
    void messageToString();
    void constructorRefuses_data();
    void constructorRefuses();
    void sendStampsAndWrites();
    void sendOnDisconnectedSocket();
    void framing_data();
    void framing();
    void messageByteByByte();
    void bytesBeforeTheChannel();
    void longMessageInOneBytePieces();
    void hugeAnnouncementCloses_data();
    void hugeAnnouncementCloses();
    void corruptBytesCloseTheChannel_data();
    void corruptBytesCloseTheChannel();
    void receiverDestroysChannel_data();
    void receiverDestroysChannel();
    void destructorClosesSocket();
    void registry();
};

void TestPluginChannel::messageWireForm()
{
    // A fresh message: stamped now, null sender and text, type 0.
    const QDateTime before = QDateTime::currentDateTime();
    const ZorMessage fresh;
    QVERIFY(fresh.getTime() >= before.addMSecs(-1));
    QVERIFY(fresh.getSender().isNull());
    QCOMPARE(fresh.getType(), 0);
    QVERIFY(fresh.getText().isNull());
    const Decoded freshWire = decode(wireForm(fresh));
    QVERIFY(freshWire.ok);
    // A null sender is the marker alone, unlike an empty one, whose length word is 0.
    QCOMPARE(freshWire.senderBytes, QByteArray::fromHex("ffffffff"));

    // Every field in its place, and back.
    const ZorMessage m = makeMessage("Chan", 9, QString::fromUtf8("a b\xc3\xa9"));
    const QByteArray bytes = wireForm(m);
    const Decoded d = decode(bytes);
    QVERIFY(d.ok);
    QCOMPARE(d.julianDay, QDate(2020, 5, 6).toJulianDay());
    QCOMPARE(d.msecs, quint32(QTime(7, 8, 9, 10).msecsSinceStartOfDay()));
    QCOMPARE(d.spec, qint8(Qt::LocalTime));
    // The length counts bytes, not characters: 8 for C, h, a and n as big-endian UTF-16 units.
    QCOMPARE(d.senderBytes, QByteArray::fromHex("00000008004300680061006e"));
    QCOMPARE(d.type, 9);
    QCOMPARE(d.text, m.getText());

    ZorMessage back;
    QDataStream in(bytes);
    in.setVersion(ZorMessage::StreamVersion);
    back.deserialize(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.getTime(), m.getTime());
    QCOMPARE(back.getSender(), m.getSender());
    QCOMPARE(back.getType(), m.getType());
    QCOMPARE(back.getText(), m.getText());

    const ZorMessage copy(m);
    QCOMPARE(wireForm(copy), bytes);
}

// The time is cut to whole seconds, so 07:08:09.010 prints as 07:08:09. The %1 in the text must
// come out untouched, although chained QString::arg calls could take it for a placeholder. Empty
// parts keep their separators.
void TestPluginChannel::messageToString()
{
    QCOMPARE(makeMessage("Chan", 256, "u,%1,x").toString(), QString("07:08:09|Chan|256|u,%1,x"));
    QCOMPARE(makeMessage("", -3, "").toString(), QString("07:08:09||-3|"));
}

void TestPluginChannel::constructorRefuses_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("null socket") << "null";
    QTest::newRow("closed socket") << "closed";
    QTest::newRow("peer on another host") << "remote";
}

// Each row hands over a socket that must be refused with the same text; the null row simply leaves
// socket at nullptr.
void TestPluginChannel::constructorRefuses()
{
    QFETCH(QString, kind);
    Link link;
    QTcpSocket *socket = nullptr;
    std::unique_ptr<QTcpSocket> closed;
    if (kind == "closed") {
        closed = std::make_unique<QTcpSocket>();
        socket = closed.get();
    } else if (kind == "remote") {
        // The machine's own non-loopback address stands in for another host.
        QHostAddress outside;
        for (const QHostAddress &a : QNetworkInterface::allAddresses()) {
            if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) {
                outside = a;
                break;
            }
        }
        if (outside.isNull() || !link.open(outside))
            QSKIP("no non-loopback address to connect to");
        socket = link.accepted;
    }
    QCOMPARE(errorOf([&] { ZORMessageConnection channel("C", socket); }),
             QString("ZORMessageConnection: Invalid TCP connection!"));
    // The refused socket stays the caller's and usable.
    if (kind == "remote")
        QCOMPARE(socket->state(), QAbstractSocket::ConnectedState);
}

// Sending overwrites sender and time in the caller's own message, so the expected bytes can be
// taken only afterwards; before, first still holds "ignored" and the 2020 time.
void TestPluginChannel::sendStampsAndWrites()
{
    Link link;
    QVERIFY(link.open());
    link.attach("CloudChannel");
    QVERIFY(link.channel->isConnected());

    ZorMessage first = makeMessage("ignored", 9, "/v/x?y {a}.dat");
    ZorMessage second = makeMessage(QString(), 8, "second");
    const QDateTime before = QDateTime::currentDateTime();
    link.channel->sendMessage(&first);
    link.channel->sendMessage(&second);
    QCOMPARE(first.getSender(), QString("CloudChannel"));
    QVERIFY(first.getTime() >= before.addMSecs(-1) && first.getTime() <= QDateTime::currentDateTime());

    const QByteArray one = wireForm(first);
    // Messages follow each other without a separator, so two sends must read as the two wire forms
    // joined.
    const QByteArray both = one + wireForm(second);
    const QByteArray got = link.peerRead(both.size());
    QCOMPARE(got, both);
    const Decoded d = decode(one);
    QVERIFY(d.ok);
    QCOMPARE(d.type, 9);
    QCOMPARE(d.text, QString("/v/x?y {a}.dat"));
}

// The refusal must come before the message is touched: sender and time keep their values and no
// byte stays queued.
void TestPluginChannel::sendOnDisconnectedSocket()
{
    Link link;
    QVERIFY(link.open());
    link.attach();
    link.peer->disconnectFromHost();
    QTRY_VERIFY(!link.channel->isConnected());

    ZorMessage m = makeMessage("before", 9, "text");
    const QDateTime stamp = m.getTime();
    QCOMPARE(errorOf([&] { link.channel->sendMessage(&m); }), QString("Connection is invalid to send this message!"));
    QCOMPARE(m.getSender(), QString("before"));
    QCOMPARE(m.getTime(), stamp);
    QCOMPARE(link.accepted->bytesToWrite(), 0);
}

// The first message takes 13 + 12 + 4 + 14 = 43 bytes and the second 45. Cuts are offsets into the
// joined 88 bytes, so the last row sends pieces ending at 3, 44 and 88.
void TestPluginChannel::framing_data()
{
    QTest::addColumn<QList<int>>("cuts");
    const int first = wireForm(makeMessage("peer", 1, "first")).size();
    QTest::newRow("two messages in one write") << QList<int>{};
    QTest::newRow("cut inside the first") << QList<int>{5};
    QTest::newRow("cut at the boundary") << QList<int>{first};
    QTest::newRow("cut inside the second") << QList<int>{first + 7};
    QTest::newRow("three pieces") << QList<int>{3, first + 1};
}

void TestPluginChannel::framing()
{
    QFETCH(QList<int>, cuts);
    Link link;
    QVERIFY(link.open());
    // Counts what reaches the socket; runs before the channel takes it.
    qint64 arrived = 0;
    // Slots run in the order they were connected, so this must precede attach, or the channel
    // would have emptied the socket already. The sum also relies on the channel taking all bytes
    // at each arrival; leftovers would be counted twice.
    QObject::connect(link.accepted, &QTcpSocket::readyRead, [&] { arrived += link.accepted->bytesAvailable(); });
    link.attach();
    const int firstSize = wireForm(makeMessage("peer", 1, "first")).size();
    const QByteArray bytes = wireForm(makeMessage("peer", 1, "first")) + wireForm(makeMessage("peer", 2, "second"));

    int from = 0;
    QList<int> ends = cuts;
    ends << bytes.size();
    for (int end : ends) {
        link.peerWrite(bytes.mid(from, end - from));
        from = end;
        // Each piece arrives on its own before the next is written.
        QTRY_COMPARE(arrived, qint64(end));
        // For pieces ending at 3, 44 and 88 the counts are 0, 1 and 2, since the first message
        // ends at 43. No waiting is needed: the channel handles a piece in the same readyRead that
        // raised arrived.
        QCOMPARE(link.received.size(), end < firstSize ? 0 : end < bytes.size() ? 1 : 2);
    }
    QCOMPARE(link.received.at(0).getType(), 1);
    QCOMPARE(link.received.at(0).getText(), QString("first"));
    QCOMPARE(link.received.at(1).getType(), 2);
    QCOMPARE(link.received.at(1).getText(), QString("second"));
    QCOMPARE(link.received.at(1).getSender(), QString("peer"));
}

// Sending the 47 bytes singly interrupts parsing at each possible point, even inside a length word
// or a character; only the last byte may deliver.
void TestPluginChannel::messageByteByByte()
{
    Link link;
    QVERIFY(link.open());
    link.attach();
    int reads = 0;
    QObject::connect(link.accepted, &QTcpSocket::readyRead, [&reads] { ++reads; });
    const QByteArray bytes = wireForm(makeMessage("peer", 20, "a b c d"));
    for (int i = 0; i < bytes.size(); ++i) {
        link.peerWrite(bytes.mid(i, 1));
        // Waiting here keeps bytes from merging into one read, which would leave reads behind i +
        // 1.
        QTRY_COMPARE(reads, i + 1);
        QCOMPARE(link.received.size(), i + 1 == bytes.size() ? 1 : 0);
    }
    QCOMPARE(link.received.at(0).getText(), QString("a b c d"));
    QCOMPARE(link.received.at(0).getType(), 20);
}

// Each arrival costs what it brings: re-reading everything pending at every
// arrival would take hours here.
void TestPluginChannel::longMessageInOneBytePieces()
{
    Link link;
    QVERIFY(link.open());
    FedChannel channel("Big", link.accepted);
    QList<ZorMessage> received;
    // The receiver owns the message it is handed, so it copies the value and deletes the object.
    QObject::connect(&channel, &ZORMessageConnection::messageArrived, [&received](ZorMessage *m) {
        received.append(*m);
        delete m;
    });
    // 8 Mi characters of two bytes each make 16 MiB of text, a size the channel must still accept.
    const QString text(8 * 1024 * 1024, QChar(0x263a));
    const QByteArray bytes = wireForm(makeMessage("peer", 9, text)) + wireForm(makeMessage("peer", 10, "next"));
    QVERIFY(bytes.size() > 16 * 1024 * 1024);
    QElapsedTimer timer;
    timer.start();
    const int firstEnd = wireForm(makeMessage("peer", 9, text)).size();
    for (int i = 0; i < firstEnd - 1; ++i)
        channel.feed(QByteArray(1, bytes.at(i)));
    QVERIFY(received.isEmpty());
    channel.feed(bytes.mid(firstEnd - 1, 1));
    QCOMPARE(received.size(), 1);
    for (int i = firstEnd; i < bytes.size(); ++i)
        channel.feed(QByteArray(1, bytes.at(i)));
    // Far beyond the linear reading on a busy machine under the sanitizers,
    // far below the hours of the quadratic one.
    QVERIFY2(timer.elapsed() < 300000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(received.size(), 2);
    QVERIFY(received.at(0).getText() == text);
    QCOMPARE(received.at(1).getText(), QString("next"));
}

// After 13 bytes of time come lengths that promise more than is sent. The sender row announces one
// less than the null marker. The last row really sends 32 MiB of sender, then announces 48 MiB of
// text, 80 MiB together.
void TestPluginChannel::hugeAnnouncementCloses_data()
{
    QTest::addColumn<QByteArray>("header");
    const QByteArray time = QByteArray::fromHex("0000000000258c4a" "00000000" "01");
    QTest::newRow("text") << time + QByteArray::fromHex("00000002" "0061" "00000001" "7ffffffe");
    QTest::newRow("sender") << time + QByteArray::fromHex("fffffffe");
    QTest::newRow("both together") << time + QByteArray::fromHex("02000000") + QByteArray(0x2000000, 'a') +
                                          QByteArray::fromHex("00000001" "03000000");
}

// The channel closes on the header alone: it neither waits for nor holds
// what the peer announces beyond the limit.
void TestPluginChannel::hugeAnnouncementCloses()
{
    QFETCH(QByteArray, header);
    QStringList lines;
    // Gathers the log output, so the test can require exactly one line with both the channel's
    // name and the reason.
    ZORLogger::setOutputSink([&lines](const QByteArray &line) { lines << QString::fromLatin1(line); });
    Link link;
    QVERIFY(link.open());
    link.attach("Plug");
    link.peerWrite(header);
    QTRY_VERIFY(!link.channel->isConnected());
    ZORLogger::setOutputSink({});
    QVERIFY(link.received.isEmpty());
    QCOMPARE(lines.filter("Plug").filter("larger than the limit").size(), 1);
}

// The readyRead for these bytes has fired before the channel exists and need not come again, so
// the channel must look for pending bytes itself.
void TestPluginChannel::bytesBeforeTheChannel()
{
    Link link;
    QVERIFY(link.open());
    link.peerWrite(wireForm(makeMessage("peer", 3, "early")));
    QTRY_VERIFY(link.accepted->bytesAvailable() > 0);
    link.attach();
    QTRY_COMPARE(link.received.size(), 1);
    QCOMPARE(link.received.at(0).getText(), QString("early"));
}

// An empty fixture name means the test damages a message itself; otherwise the corrupt bytes come
// from that file.
void TestPluginChannel::corruptBytesCloseTheChannel_data()
{
    QTest::addColumn<bool>("goodFirst");
    QTest::addColumn<QString>("fixture");
    QTest::newRow("alone") << false << QString();
    QTest::newRow("after a whole message") << true << QString();
    QTest::newRow("time in an unknown zone") << true << QString("pluginchannel/unknown-zone.bin");
}

// After unreadable bytes the start of the next message is unknown, so the channel ends the
// connection. A message completed before them is still delivered; the one after them is not.
void TestPluginChannel::corruptBytesCloseTheChannel()
{
    QFETCH(bool, goodFirst);
    QFETCH(QString, fixture);
    QStringList lines;
    ZORLogger::setOutputSink([&lines](const QByteArray &line) { lines << QString::fromLatin1(line); });

    Link link;
    QVERIFY(link.open());
    link.attach("Plug");
    // A text of an odd number of bytes can never be UTF-16.
    QByteArray corrupt = wireForm(makeMessage("ab", 4, "x"));
    // Index 16 is the low byte of the sender's length word, which starts at 13. The length of "ab"
    // drops from 4 to 3, and QDataStream reports an odd string length as corrupt data.
    corrupt[13 + 3] = 3;
    if (!fixture.isEmpty())
        corrupt = readAll(testDataPath(fixture));
    QVERIFY(!corrupt.isEmpty());
    link.peerWrite((goodFirst ? wireForm(makeMessage("peer", 5, "good")) : QByteArray()) + corrupt +
                   wireForm(makeMessage("peer", 6, "after")));
    QTRY_VERIFY(!link.channel->isConnected());
    QTRY_COMPARE(link.peer->state(), QAbstractSocket::UnconnectedState);
    ZORLogger::setOutputSink({});

    QCOMPARE(link.received.size(), goodFirst ? 1 : 0);
    if (goodFirst)
        QCOMPARE(link.received.at(0).getText(), QString("good"));
    QVERIFY(lines.filter("Plug").filter("form no message").size() == 1);
}

// A receiver that ends the channel on a message, inside the socket's own
// readyRead: nothing is read from a freed socket or channel afterwards.
void TestPluginChannel::receiverDestroysChannel_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("channel deleted") << "delete";
    QTest::newRow("plug-in record dropped") << "record";
    QTest::newRow("peer gone after its message") << "peer closed";
    // As a box the receiver shows would: deferred deletions run in its loop.
    QTest::newRow("deleted from a nested loop") << "nested";
}

void TestPluginChannel::receiverDestroysChannel()
{
    QFETCH(QString, how);
    Link link;
    QVERIFY(link.open());
    // Guarded pointers turn null when their object dies, so the test can watch both ends without
    // touching freed memory.
    QPointer<QTcpSocket> socket(link.accepted);
    QPointer<ZORMessageConnection> channel = new ZORMessageConnection("C", link.accepted);
    // The registry's record of the plug-in owns the channel, when there is one.
    auto record = how == "record" ? std::make_unique<ZORPlugin>(channel.data()) : nullptr;
    int arrived = 0;
    QObject::connect(channel, &ZORMessageConnection::messageArrived, [&](ZorMessage *m) {
        ++arrived;
        delete m;
        if (how == "record") {
            record.reset();
        } else if (how == "nested") {
            // The timer fires inside the loop that QTRY_VERIFY runs, so the channel dies while the
            // signal it emitted is still being handled.
            QTimer::singleShot(0, [&] { delete channel.data(); });
            QTRY_VERIFY(channel.isNull());
            // One more wait lets deletions posted with deleteLater happen before control returns
            // to the code that emitted the signal.
            QTest::qWait(1);
        } else {
            delete channel.data();
        }
    });
    // With both messages in one write, the second may already be buffered when the first ends the
    // channel; it must not be delivered.
    link.peerWrite(wireForm(makeMessage("p", 1, "a")) + wireForm(makeMessage("p", 2, "b")));
    if (how == "peer closed")
        link.peer->disconnectFromHost();
    QTRY_COMPARE(arrived, 1);
    QVERIFY(channel.isNull());
    QTRY_VERIFY(socket.isNull());
    if (how != "peer closed")
        QTRY_COMPARE(link.peer->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(arrived, 1);
}

// The socket must be freed together with the channel, without a turn of the event loop; the peer
// learns of it later.
void TestPluginChannel::destructorClosesSocket()
{
    Link link;
    QVERIFY(link.open());
    QPointer<QTcpSocket> socket(link.accepted);
    link.attach();
    // The channel takes the socket from the server that handed it out.
    QCOMPARE(socket->parent(), link.channel.get());
    link.channel.reset();
    QVERIFY(socket.isNull());
    QTRY_COMPARE(link.peer->state(), QAbstractSocket::UnconnectedState);
}

// The registry is one object for the whole process, so the checks follow its state step by step,
// starting from empty. An unknown id gives a null pointer.
void TestPluginChannel::registry()
{
    ZORPluginManager *registry = ZORPluginManager::getInstance();
    QCOMPARE(ZORPluginManager::getInstance(), registry);
    const QString cloud = ZORPluginManager::cloudVaultPluginId();
    QCOMPARE(cloud.size(), 38);
    QVERIFY(!QUuid(cloud).isNull());
    QVERIFY(cloud.startsWith('{') && cloud.endsWith('}'));

    QVERIFY(!registry->getPlugin(cloud));
    QVERIFY(!registry->getPlugin("{00000000-0000-0000-0000-000000000001}"));

    Link link;
    QVERIFY(link.open());
    auto *channel = new ZORMessageConnection("C", link.accepted);
    QPointer<ZORMessageConnection> watched(channel);
    auto *first = new ZORPlugin(channel);
    auto *second = new ZORPlugin;
    registry->addPlugin(cloud, first);
    QCOMPARE(registry->getPlugin(cloud), first);
    QCOMPARE(first->getConnection(), channel);
    QVERIFY(!second->getConnection());

    // Replacing keeps the old record alive for whoever registered it.
    registry->addPlugin(cloud, second);
    QCOMPARE(registry->getPlugin(cloud), second);
    QCOMPARE(first->getConnection(), channel);

    // Exchanges the whole set instead of adding to it, so the entry under cloud is gone. Each
    // record is now registered once, and clear deletes it once.
    registry->addPlugins({{"a", first}, {"b", second}});
    QVERIFY(!registry->getPlugin(cloud));
    QCOMPARE(registry->getPlugin("a"), first);

    // Clearing deletes the records and with them their channels.
    registry->clear();
    // From here on first, second and channel point to deleted objects; only watched can still be
    // asked.
    QVERIFY(!registry->getPlugin("a"));
    QVERIFY(!registry->getPlugin("b"));
    QVERIFY(watched.isNull());
    QTRY_COMPARE(link.peer->state(), QAbstractSocket::UnconnectedState);
}

QTEST_GUILESS_MAIN(TestPluginChannel)
#include "tst_pluginchannel.moc"
