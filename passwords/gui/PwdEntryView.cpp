#include "PwdEntryView.h"

#include "CListEntry.h"
#include "Database.h"
#include "EntryViewItem.h"

#include <QContextMenuEvent>
#include <QFont>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QSet>

namespace
{

const char *const columnTitles[] = {QT_TRANSLATE_NOOP("PwdEntryView", "Title"),
                                    QT_TRANSLATE_NOOP("PwdEntryView", "User Name"),
                                    QT_TRANSLATE_NOOP("PwdEntryView", "URL"),
                                    QT_TRANSLATE_NOOP("PwdEntryView", "Password"),
                                    QT_TRANSLATE_NOOP("PwdEntryView", "Comments"),
                                    QT_TRANSLATE_NOOP("PwdEntryView", "Creation"),
                                    QT_TRANSLATE_NOOP("PwdEntryView", "Last Change"),
                                    QT_TRANSLATE_NOOP("PwdEntryView", "Last Access")};
// Which of the eight columns the list has.
const int Columns[8] = {1, 1, 1, 1, 1, 0, 0, 0};

const QString maskedPassword = QStringLiteral("******");

} // namespace

PwdEntryView::PwdEntryView(QWidget *parent) : QTreeWidget(parent)
{
    updateColumns();
    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->setSectionResizeMode(2, QHeaderView::Stretch);
    header()->hideSection(3);
    contextMenu = new QMenu(this);
    const QFont font(QStringLiteral("Lucida Grande"), 12);
    setFont(font);
    contextMenu->setFont(font);
    setAlternatingRowColors(true);
}

PwdEntryView::~PwdEntryView() = default;

void PwdEntryView::updateColumns()
{
    setColumnCount(0);
    QStringList labels;
    for (int i = 0; i < 8; ++i)
        if (Columns[i])
            labels << tr(columnTitles[i]);
    setHeaderLabels(labels);
}

void PwdEntryView::updateItems()
{
    refill(currentGroupId, nullptr);
}

void PwdEntryView::updateItems(unsigned int groupId)
{
    refill(groupId, nullptr);
}

void PwdEntryView::updateItems(unsigned int groupId, bool masked)
{
    refill(groupId, &masked);
}

void PwdEntryView::refill(unsigned int groupId, const bool *masked)
{
    QSet<quint32> selected;
    for (QTreeWidgetItem *row : selectedItems())
        if (auto *entryRow = static_cast<EntryViewItem *>(row); entryRow->entry)
            selected.insert(entryRow->entry->id);

    searchMode = false;
    clear();
    items.clear();
    if (!database || groupId == 0)
        return;
    currentGroupId = groupId;
    const int count = database->numEntries();
    for (int i = 0; i < count; ++i) {
        CListEntry *entry = database->entry(i);
        if (entry->groupId != groupId)
            continue;
        if (masked)
            setEntry(entry, *masked);
        else
            setEntry(entry);
    }
    if (selected.isEmpty())
        return;
    for (EntryViewItem *row : qAsConst(items))
        if (selected.contains(row->entry->id))
            row->setSelected(true);
}

void PwdEntryView::setEntry(CListEntry *entry)
{
    auto *row = new EntryViewItem(this);
    items.append(row);
    row->entry = entry;
    writeRow(row, true, false);
}

void PwdEntryView::setEntry(CListEntry *entry, bool masked)
{
    auto *row = new EntryViewItem(this);
    items.append(row);
    row->entry = entry;
    writeRow(row, masked, true);
}

void PwdEntryView::writeRow(EntryViewItem *row, bool masked, bool siteIcon)
{
    Q_UNUSED(siteIcon)
    const CListEntry *entry = row->entry;
    // Dates in the system's short form, as the rest of the store shows them.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const QString texts[8] = {entry->title,
                              entry->userName,
                              entry->url,
                              masked ? maskedPassword : entry->password,
                              entry->comment.section(QLatin1Char('\n'), 0, 0),
                              entry->creation.dateToString(Qt::SystemLocaleDate),
                              entry->lastMod.dateToString(Qt::SystemLocaleDate),
                              entry->lastAccess.dateToString(Qt::SystemLocaleDate)};
    QT_WARNING_POP
    int position = 0;
    for (int i = 0; i < 8; ++i)
        if (Columns[i])
            row->setText(position++, texts[i]);
    if (database)
        row->setIcon(0, QIcon(*database->icon(int(entry->image))));
}

void PwdEntryView::showSearchResults(QList<unsigned int> &ids, bool masked)
{
    searchMode = true;
    clear();
    items.clear();
    if (!database)
        return;
    const int count = database->numEntries();
    QHash<quint32, CListEntry *> byId;
    byId.reserve(count);
    for (int i = count - 1; i >= 0; --i)
        byId.insert(database->entry(i)->id, database->entry(i));
    for (unsigned int id : qAsConst(ids))
        if (CListEntry *entry = byId.value(id))
            setEntry(entry, masked);
}

void PwdEntryView::refreshItems(bool masked)
{
    for (EntryViewItem *row : qAsConst(items))
        writeRow(row, masked, true);
}

void PwdEntryView::contextMenuEvent(QContextMenuEvent *event)
{
    QTreeWidgetItem *row = itemAt(event->pos());
    if (!row) {
        clearSelection();
    } else if (!row->isSelected()) {
        // An unselected row becomes the only one; a selected row keeps the selection.
        clearSelection();
        row->setSelected(true);
    }
    event->accept();
    contextMenu->popup(event->globalPos());
}
