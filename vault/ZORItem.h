#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

class QDataStream;
class QMutex;
class ZORItemContainer;

// A node of the vault tree. Items never have a QObject parent: the containers'
// child lists own them. An item holds a logical name, an optional display name
// shown and matched instead of it, a physical name on the drive (a vault's folder
// or a file's payload), sizes, dates and the serial of its drive.
class ZORItem : public QObject
{
    Q_OBJECT

public:
    // Fields 3 to 10 of an item record as read from an index archive.
    struct Record
    {
        QString name;
        QString physicalName;
        QString serial;
        qint64 originalSize = 0;
        qint64 currentSize = 0;
        QDateTime created;
        QDateTime modified;
    };

    explicit ZORItem(const QString &name);
    // An item with the record's fields; the name rule applies as in SetName.
    // The dates are the item's own only: ancestors learn them when the item,
    // once listed, calls SetCreatedDate and SetModifiedDate with them.
    explicit ZORItem(const Record &record);
    // Copies the data fields and the parent link; the copy is listed nowhere,
    // has no display name and owns no mutex.
    ZORItem(const ZORItem &other);
    ZORItem &operator=(const ZORItem &) = delete;
    ~ZORItem() override;

    virtual quint64 GetOriginalSize() const;
    virtual quint64 GetCurrentSize() const;
    virtual QString GetStickSerialNo() const;
    virtual QString GetFullDisplayPath() const;
    virtual QString GetFullPath() const;
    virtual QString GetClassName() const = 0;
    virtual bool canAddVault() const = 0;
    virtual bool canAddFolder() const = 0;
    virtual bool canAddFile() const = 0;
    virtual bool canAddCloudVault() const = 0;
    virtual bool canAddCloudFolder() const = 0;
    virtual bool canAddCloudFile() const = 0;
    virtual bool canDelete() const;
    // The item record of the index archives: class name and parent path, then
    // the fields operator<< writes.
    virtual void serialize(QDataStream &stream) const;
    // Reads the fields after the parent path and applies them; a record cut
    // short throws "Invalid archive." before anything is applied. The record is
    // the same in every archive version, so the tag is not consulted.
    virtual void deserialize(QDataStream &stream, const QString &tag);
    // Fields 3 to 10 of a record, read by a caller, applied as deserialize()
    // applies them.
    void applyRecord(qint64 originalSize, qint64 currentSize, const QString &name, const QString &physicalName,
                     const QString &serial, const QDateTime &created, const QDateTime &modified);

    QString GetName() const { return m_name; }
    QString GetPhysicalName() const { return m_physicalName; }
    QDateTime GetCreatedDate() const { return m_created; }
    QDateTime GetModifiedDate() const { return m_modified; }
    QString GetDisplayName() const { return m_displayName.isEmpty() ? m_name : m_displayName; }
    QString GetFullPhysicalPath() const;
    QString GetParentPath() const;
    ZORItem *GetParent() const { return m_parent; }
    // The container whose list holds the item; null once it is taken out or that
    // container is gone, so unlike the parent link it never dangles.
    ZORItemContainer *GetListingContainer() const { return m_indexedIn; }
    // The mutex of the topmost ancestor (only vaults own one); may be null.
    QMutex *GetMutex() const;

    // Throws ZORException when the name breaks the name rule; the old name stays.
    void SetName(const QString &name);
    // Throws what SetName throws for a name that breaks the rule.
    static void checkName(const QString &name);
    // An empty text shows the name again. Used for vaults whose names repeat.
    void SetDisplayName(const QString &displayName);
    void SetOriginalSize(quint64 size) { m_originalSize = size; }
    void SetCurrentSize(quint64 size) { m_currentSize = size; }
    // Sets the date here and on every ancestor.
    void SetModifiedDate(const QDateTime &date);
    // Sets the date here and raises each ancestor whose date is earlier, up to
    // the first one that is not.
    void SetCreatedDate(const QDateTime &date);

protected:
    // For a new item not yet listed: takes the name without the name rule.
    void assignName(const QString &name);

    QString m_physicalName;
    quint64 m_originalSize = 0;
    quint64 m_currentSize = 0;
    QDateTime m_created;
    QDateTime m_modified;
    // Consulted only while the item has no parent.
    QString m_stickSerial;
    // The container that lists the item; not owning.
    ZORItem *m_parent = nullptr;
    // Owned by vaults only.
    QMutex *m_mutex = nullptr;

private:
    friend class ZORItemContainer;
    friend class ZORFileSystem;

    // Keeps the lookup table of the listing container in step with the name shown.
    void displayNameChanged(const QString &oldDisplayName);

    QString m_name;
    QString m_displayName;
    // Set by the container whose lookup table holds this item.
    ZORItemContainer *m_indexedIn = nullptr;
    // Position stamp in that container's list: grows in list order.
    quint64 m_listOrder = 0;
};

// Name, physical name, an empty reserved text, drive serial, both sizes and
// both dates of an item record.
QDataStream &operator<<(QDataStream &stream, const ZORItem &item);
