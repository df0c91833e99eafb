/*
 * Holds the state and rules common to the nodes of the tree. Paths, the drive serial and the mutex
 * are found by following m_parent upwards, while m_indexedIn leads to the container that must hear
 * of a changed shown name. Records are written and read back in one fixed field order, and date
 * changes travel up to the ancestors.
 */
#include "ZORItem.h"

#include "ZORItemContainer.h"
#include "ZORItemNameValidator.h"
#include "platform/ZORException.h"

#include <QCoreApplication>
#include <QDataStream>

namespace
{

// Absent texts are stored as empty ones, never as the null form.
QString storedText(const QString &text)
{
    // QDataStream writes a null QString and an empty one as different bytes, so without this the
    // same absent text could be stored in two ways.
    return text.isNull() ? QString(QLatin1String("")) : text;
}

ZORException invalidName()
{
    return ZORException(ZORItem::tr("You have entered an invalid name. Please try again."));
}

} // namespace

ZORItem::ZORItem(const QString &name) : QObject(nullptr)
{
    SetName(name);
    m_created = QDateTime::currentDateTime();
    m_modified = m_created;
}

ZORItem::ZORItem(const Record &record)
    : QObject(nullptr), m_physicalName(record.physicalName), m_originalSize(quint64(record.originalSize)),
      m_currentSize(quint64(record.currentSize)), m_created(record.created), m_modified(record.modified),
      m_stickSerial(record.serial), m_name(record.name)
{
    if (!ZORItemNameValidator::validate(m_name))
        throw invalidName();
}

ZORItem::ZORItem(const ZORItem &other)
    : QObject(nullptr), m_physicalName(other.m_physicalName), m_originalSize(other.m_originalSize),
      m_currentSize(other.m_currentSize), m_created(other.m_created), m_modified(other.m_modified),
      m_stickSerial(other.m_stickSerial), m_parent(other.m_parent), m_name(other.m_name)
{
}

ZORItem::~ZORItem() = default;

quint64 ZORItem::GetOriginalSize() const
{
    return m_originalSize;
}

quint64 ZORItem::GetCurrentSize() const
{
    return m_currentSize;
}

QString ZORItem::GetStickSerialNo() const
{
    return m_parent ? m_parent->GetStickSerialNo() : m_stickSerial;
}

QString ZORItem::GetFullDisplayPath() const
{
    if (!m_parent)
        return m_name;
    // The root's path is empty and gets no slash: a vault "A" gives "A", a folder "B" in it "A/B".
    QString path = m_parent->GetFullDisplayPath();
    if (!path.isEmpty())
        path += QLatin1Char('/');
    return path + GetDisplayName();
}

QString ZORItem::GetFullPath() const
{
    if (!m_parent)
        return m_name;
    QString path = m_parent->GetFullPath();
    if (!path.isEmpty())
        path += QLatin1Char('/');
    return path + m_name;
}

QString ZORItem::GetClassName() const
{
    return QStringLiteral("ZORItem");
}

bool ZORItem::canDelete() const
{
    return true;
}

void ZORItem::serialize(QDataStream &stream) const
{
    // The parent path is built from plain names, so a numbered display name never enters the
    // record.
    stream << GetClassName() << storedText(GetParentPath()) << *this;
}

void ZORItem::deserialize(QDataStream &stream, const QString &)
{
    QString name;
    QString physicalName;
    QString reserved;
    QString serial;
    qint64 originalSize = 0;
    qint64 currentSize = 0;
    QDateTime created;
    QDateTime modified;
    // The order must match operator<<; the reserved text is read only to keep the later fields
    // aligned. The class name and parent path must already have been consumed.
    stream >> name >> physicalName >> reserved >> serial >> originalSize >> currentSize >> created >> modified;
    // One check after the last read is enough, because a QDataStream keeps its first error status.
    if (stream.status() != QDataStream::Ok)
        throw ZORException(QCoreApplication::translate("MainWindowClass", "Invalid archive."));

    applyRecord(originalSize, currentSize, name, physicalName, serial, created, modified);
}

void ZORItem::applyRecord(qint64 originalSize, qint64 currentSize, const QString &name, const QString &physicalName,
                          const QString &serial, const QDateTime &created, const QDateTime &modified)
{
    SetOriginalSize(quint64(originalSize));
    SetCurrentSize(quint64(currentSize));
    SetName(name);
    m_physicalName = physicalName;
    m_stickSerial = serial;
    SetCreatedDate(created);
    SetModifiedDate(modified);
}

QDataStream &operator<<(QDataStream &stream, const ZORItem &item)
{
    // Sizes and serial come from the virtual getters, so an override decides what is stored, and a
    // child records the serial its parent reports.
    stream << item.GetName() << storedText(item.GetPhysicalName()) << QString(QLatin1String(""))
           << storedText(item.GetStickSerialNo()) << qint64(item.GetOriginalSize()) << qint64(item.GetCurrentSize())
           << item.GetCreatedDate() << item.GetModifiedDate();
    return stream;
}

QString ZORItem::GetFullPhysicalPath() const
{
    // Levels without a physical name add nothing: payload "p1" in a folder of a vault at "/x/V"
    // gives "/x/V/p1".
    QString path = m_parent ? m_parent->GetFullPhysicalPath() : QString();
    if (m_physicalName.isEmpty())
        return path;
    if (!path.isEmpty())
        path += QLatin1Char('/');
    return path + m_physicalName;
}

QString ZORItem::GetParentPath() const
{
    return m_parent ? m_parent->GetFullPath() : QString();
}

QMutex *ZORItem::GetMutex() const
{
    const ZORItem *top = this;
    while (top->m_parent)
        top = top->m_parent;
    return top->m_mutex;
}

void ZORItem::SetName(const QString &name)
{
    checkName(name);
    assignName(name);
}

void ZORItem::checkName(const QString &name)
{
    if (!ZORItemNameValidator::validate(name))
        throw invalidName();
}

void ZORItem::assignName(const QString &name)
{
    // Taken before the change, since the container needs the old shown name to find its table
    // entry.
    const QString oldDisplayName = GetDisplayName();
    m_name = name;
    displayNameChanged(oldDisplayName);
}

void ZORItem::SetDisplayName(const QString &displayName)
{
    const QString oldDisplayName = GetDisplayName();
    m_displayName = displayName;
    displayNameChanged(oldDisplayName);
}

void ZORItem::displayNameChanged(const QString &oldDisplayName)
{
    // The parent link would not do here: a new or copied item can have a parent that does not list
    // it yet.
    if (m_indexedIn)
        m_indexedIn->childDisplayNameChanged(this, oldDisplayName);
}

void ZORItem::SetModifiedDate(const QDateTime &date)
{
    // Ancestors take the date even when theirs is later.
    for (ZORItem *item = this; item; item = item->m_parent)
        item->m_modified = date;
}

void ZORItem::SetCreatedDate(const QDateTime &date)
{
    m_created = date;
    // With a file set to 5 March, a folder at 1 March rises to 5 March and a vault at 10 March
    // ends the walk; nothing above it is looked at.
    for (ZORItem *item = m_parent; item && item->m_created < date; item = item->m_parent)
        item->m_created = date;
}
