/*
 * Reads and writes messages over a QDataStream, and builds and matches cloud load texts. The
 * virtual serialize and deserialize forward to the stream operators, which alone fix the field
 * order. The caller sets the stream's version first, as ZorMessageFramer::parse does.
 */
#include "ZorMessage.h"

#include <QTimeZone>

ZorMessage::ZorMessage() : m_time(QDateTime::currentDateTime()) {}

ZorMessage::ZorMessage(const ZorMessage &other) = default;

ZorMessage &ZorMessage::operator=(const ZorMessage &other) = default;

ZorMessage::~ZorMessage() = default;

void ZorMessage::serialize(QDataStream &stream) const
{
    stream << *this;
}

void ZorMessage::deserialize(QDataStream &stream)
{
    stream >> *this;
}

QString ZorMessage::toString() const
{
    // One arg call fills the four places in a single pass, so a "%1" in the sender or text stays
    // literal.
    return QStringLiteral("%1|%2|%3|%4")
        .arg(m_time.toString(QStringLiteral("hh:mm:ss")), m_sender, QString::number(m_type), m_text);
}

QDataStream &operator<<(QDataStream &stream, const ZorMessage &message)
{
    return stream << message.getTime() << message.getSender() << message.getType() << message.getText();
}

QDataStream &operator>>(QDataStream &stream, ZorMessage &message)
{
    QDateTime time;
    QString sender;
    qint32 type = 0;
    QString text;
    stream >> time >> sender >> type >> text;
    // A time in a zone this machine does not know can be neither shown nor
    // written again (the toolkit fails on it): no peer here sends one.
    if (stream.status() == QDataStream::Ok && time.timeSpec() == Qt::TimeZone && !time.timeZone().isValid())
        stream.setStatus(QDataStream::ReadCorruptData);
    // These run after a failed read too: the stream's status, not the message, tells whether the
    // fields count.
    message.setTime(time);
    message.setSender(sender);
    message.setType(type);
    message.setText(text);
    return stream;
}

QString ZorMessage::cloudLoadRequestText(const QStringList &fields)
{
    QStringList parts;
    // Works on a copy, leaving the caller's list unchanged: "My Vault" and "a b" give "My?Vault
    // a?b".
    for (QString field : fields)
        parts << field.replace(QLatin1Char(' '), QLatin1Char('?'));
    return parts.join(QLatin1Char(' '));
}

bool ZorMessage::isCloudLoadAnswer(const ZorMessage &message, const QString &requestText)
{
    return message.getType() == CloudLoadVault && message.getText() == requestText;
}
