#pragma once

#include "Database.h"

#include <QByteArray>
#include <QPixmap>
#include <QStringList>
#include <QVector>

#include <memory>
#include <vector>

// The password store: groups in tree pre-order with a level each, accounts
// referring to their group by id, and the plain database file format.
//
// Records keep their addresses: pointers handed out stay valid while other
// records are added, removed or moved, until that record itself is removed.
//
// File layout (little-endian): group count, account count, 116 reserved
// bytes, then one record of typed fields (u16 type, u32 size, data) per group
// and per account, each ended by a field of type 0xFFFF, then a padding tail
// of 124 + 11 × groups + 22 × accounts bytes.
class PwdDatabase : public Database
{
    Q_OBJECT

public:
    static const int HeaderSize = 124;

    PwdDatabase();
    ~PwdDatabase() override;

    bool openDatabase(QString path, QString &error) override;
    // Writes the store to the file object's name through a temporary file
    // renamed into place: a failed or short write leaves the previous file.
    bool saveDatabase() override;
    bool closeDatabase() override;
    void newDatabase() override;

    CListGroup *group(unsigned long index) override;
    void setGroup(unsigned long index, CListGroup &group) override;
    int numGroups() override;
    CListGroup *addGroup(CListGroup *parent) override;
    void deleteGroup(CListGroup *group) override;
    void deleteGroup(unsigned long id) override;
    void moveGroup(CListGroup *group, CListGroup *newParent, int position) override;
    void moveGroupDirectly(CListGroup *group, CListGroup *target) override;
    int getGroupIndex(CListGroup *group) override;
    int getGroupIndex(unsigned long id) override;
    int getNumberOfChilds(CListGroup *group) override;
    QList<unsigned int> getListChildId(CListGroup *group) override;

    CListEntry *entry(unsigned long index) override;
    void setEntry(unsigned long index, CListEntry &entry) override;
    int numEntries() override;
    void deleteEntry(CListEntry *entry) override;
    void moveEntry(CListEntry *entry, CListGroup *group) override;
    CListEntry *addEntry() override;
    CListEntry *addEntry(CListEntry *entry) override;

    bool isParentGroup(CListGroup *group, CListGroup *candidate) override;
    QString getError() override;
    QString getErrors() override;
    // The window's icon at index; a blank pixmap outside the list or before
    // the window has handed its list over, never null.
    QPixmap *icon(int index) override;
    int numIcons() override;

    CListEntry *getEntry(const PwdId &recordId);
    unsigned int getNewGroupId();
    unsigned int getNewEntryId();
    bool isIdGroupInUse(unsigned int id);
    bool isIdEntryInUse(unsigned int id);
    // The data-info record that older versions kept among the accounts.
    bool IsDataStream(CListEntry &entry);

    // The file format in memory. readFromBytes appends what it reads to the
    // lists; on a format error it returns false with the message in error,
    // keeping the records completed before it. toBytes first copies every
    // image index below 256 into the stored image index.
    bool readFromBytes(const QByteArray &bytes, QString &error);
    QByteArray toBytes();

    // The window's icon list; the store does not own it.
    void setIcons(QVector<QPixmap> *icons);

private:
    int findGroup(const CListGroup *group) const;
    int subtreeEnd(int index) const;
    void insertGroups(int position, std::vector<std::unique_ptr<CListGroup>> &moved);

    std::vector<std::unique_ptr<CListGroup>> m_groups;
    std::vector<std::unique_ptr<CListEntry>> m_entries;
    QStringList m_errors;
    QVector<QPixmap> *m_icons = nullptr;
    std::unique_ptr<QPixmap> m_blank;
};
