#pragma once

#include <QDataStream>
#include <QDateTime>
#include <QString>
#include <QStringList>

// One message of a plug-in channel: when it was stamped, the name of the
// channel that sent it, its type and its text.
class ZorMessage
{
public:
    // Stream version of the wire form, fixed whatever Qt defaults to.
    static constexpr QDataStream::Version StreamVersion = QDataStream::Qt_5_4;

    // Message types.
    enum Type : qint32 {
        CloudDownload = 8,
        CloudUpload = 9,
        CloudLoadVault = 20,
        BrowserOpenUrl = 256,
    };

    // Stamped now, type 0, sender and text null.
    ZorMessage();
    ZorMessage(const ZorMessage &other);
    ZorMessage &operator=(const ZorMessage &other);
    virtual ~ZorMessage();

    virtual void serialize(QDataStream &stream) const;
    virtual void deserialize(QDataStream &stream);

    // "hh:mm:ss|sender|type|text".
    QString toString() const;

    // The text of a CloudLoadVault request: the cloud vault's four plug-in
    // strings, each blank in them turned into "?", joined by single blanks
    // (taken literally, "%1" included).
    static QString cloudLoadRequestText(const QStringList &fields);
    // The plug-in answers a CloudLoadVault request, once the cloud vault's
    // index is in place, with a message of the same type and text.
    static bool isCloudLoadAnswer(const ZorMessage &message, const QString &requestText);

    QDateTime getTime() const { return m_time; }
    QString getSender() const { return m_sender; }
    qint32 getType() const { return m_type; }
    QString getText() const { return m_text; }
    void setTime(const QDateTime &time) { m_time = time; }
    void setSender(const QString &sender) { m_sender = sender; }
    void setType(qint32 type) { m_type = type; }
    void setText(const QString &text) { m_text = text; }

private:
    QDateTime m_time;
    QString m_sender;
    qint32 m_type = 0;
    QString m_text;
};

// Time, sender, type, text; no length and no delimiter.
QDataStream &operator<<(QDataStream &stream, const ZorMessage &message);
// Assigns the four fields together once all are read.
QDataStream &operator>>(QDataStream &stream, ZorMessage &message);
