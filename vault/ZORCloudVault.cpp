#include "ZORCloudVault.h"

#include "platform/ZORException.h"

#include <QCoreApplication>
#include <QDataStream>

namespace
{

// Absent texts are stored as empty ones, as in every item record.
QString stored(const QString &text)
{
    return text.isNull() ? QString(QLatin1String("")) : text;
}

} // namespace

ZORCloudVault::ZORCloudVault(ZORItem *parent, const QString &name, const QString &physicalPath, const QString &serial)
    : ZORVault(parent, name, physicalPath, serial)
{
}

QString ZORCloudVault::GetClassName() const
{
    return QStringLiteral("ZORCloudVault");
}

bool ZORCloudVault::canAddVault() const
{
    return false;
}

bool ZORCloudVault::canAddFolder() const
{
    return false;
}

bool ZORCloudVault::canAddFile() const
{
    return false;
}

bool ZORCloudVault::canAddCloudVault() const
{
    return false;
}

bool ZORCloudVault::canAddCloudFolder() const
{
    return isLoaded();
}

bool ZORCloudVault::canAddCloudFile() const
{
    return isLoaded();
}

bool ZORCloudVault::canDelete() const
{
    return false;
}

void ZORCloudVault::serialize(QDataStream &stream) const
{
    ZORVault::serialize(stream);
    stream << stored(m_reserved);
    for (const QString &field : m_serviceFields)
        stream << stored(field);
}

void ZORCloudVault::deserialize(QDataStream &stream, const QString &tag)
{
    ZORVault::deserialize(stream, tag);
    QString texts[1 + ServiceFieldCount];
    for (QString &text : texts)
        stream >> text;
    if (stream.status() != QDataStream::Ok)
        throw ZORException(QCoreApplication::translate("MainWindowClass", "Invalid archive."));
    m_reserved = texts[0];
    for (int i = 0; i < ServiceFieldCount; ++i)
        m_serviceFields[i] = texts[i + 1];
}

QString ZORCloudVault::GetServiceField(int number) const
{
    return number >= 1 && number <= ServiceFieldCount ? m_serviceFields[number - 1] : QString();
}

void ZORCloudVault::SetServiceField(int number, const QString &text)
{
    if (number >= 1 && number <= ServiceFieldCount)
        m_serviceFields[number - 1] = text;
}
