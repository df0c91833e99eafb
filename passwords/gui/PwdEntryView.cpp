/*
 * Shows the store's accounts as tree rows, keeps each column's share of the width, and starts
 * drags of the selected rows. Refilling by group and showing search results both empty the list
 * and add rows through setEntry; writeRow then gives a row its texts and icon. Rows hold plain
 * pointers to the store's accounts, so the list must be refilled when the store drops one. A
 * search sets searchMode and a refill clears it; drags start only while it is off.
 */
#include "PwdEntryView.h"

#include "CListEntry.h"
#include "Database.h"
#include "EntryViewItem.h"
#include "MainWindow.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>

namespace
{

// The index is the logical column. Columns, columnWidths, gColumnSizes and the texts in writeRow
// share this order, so a column has to move in all of them together.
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

// The logical column shown at a header position; -1 past the last.
int logicalAt(int position)
{
    // The && skips the decrement for absent columns, so position counts only those present. With
    // the first five present, 4 gives 4 and 5 gives -1; a negative position also ends at -1.
    for (int i = 0; i < 8; ++i)
        if (Columns[i] && position-- == 0)
            return i;
    return -1;
}

} // namespace

// Only the ratios count, as the constructor divides by the sum: 15 of 85 is about 0.176. The
// destructor writes ten-thousandths instead, here 1764, which read back as nearly the same share.
int gColumnSizes[8] = {15, 10, 10, 10, 10, 10, 10, 10};

PwdEntryView::PwdEntryView(QWidget *parent) : QTreeWidget(parent)
{
    float sum = 0;
    for (int size : gColumnSizes)
        sum += float(size);
    for (int size : gColumnSizes)
        columnWidths.append(sum > 0 ? float(size) / sum : 0.125f);
    // The sections must exist before the calls below can address numbers 2 and 3. The signal is
    // connected last, so that hiding the password column does not count as a resize.
    updateColumns();
    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->setSectionResizeMode(2, QHeaderView::Stretch);
    header()->hideSection(3);
    connect(header(), &QHeaderView::sectionResized, this, &PwdEntryView::OnColumnResized);
    // The list and its menu show in the window's font (the menu through the window's sheet).
    contextMenu = new QMenu(this);
    setAlternatingRowColors(true);
}

PwdEntryView::~PwdEntryView()
{
    for (int i = 0; i < 8; ++i)
        gColumnSizes[i] = int(columnWidths.at(i) * 10000);
}

void PwdEntryView::OnColumnResized(int index, int OldSize, int NewSize)
{
    const int count = header()->count();
    const int column = logicalAt(index);
    // The last column takes from the one before it; a single column has no neighbour.
    const int neighbour = logicalAt(index + 1 < count ? index + 1 : index - 1);
    const int width = viewport()->width();
    if (column < 0 || neighbour < 0 || width <= 0)
        return;
    // In a viewport 400 wide, a column pulled from 100 to 120 gives d = 0.05. The neighbour loses
    // what the column gains, so the shares keep their sum; a shrinking column gives a negative d.
    const float d = float(NewSize - OldSize) / float(width);
    if ((columnWidths.at(neighbour) - d) * float(width) > 2.0f) {
        columnWidths[neighbour] -= d;
        columnWidths[column] += d;
    }
}

void PwdEntryView::updateColumns()
{
    // setHeaderLabels adds missing columns but removes none, so the count starts again from 0.
    setColumnCount(0);
    QStringList labels;
    for (int i = 0; i < 8; ++i)
        if (Columns[i])
            labels << tr(columnTitles[i]);
    setHeaderLabels(labels);
}

void PwdEntryView::updateItems()
{
    // A search leaves currentGroupId alone, so this leads from its results back to the group shown
    // before.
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

// A null masked means that no choice was given: passwords are masked and the web-site icon cache
// is not asked.
void PwdEntryView::refill(unsigned int groupId, const bool *masked)
{
    // clear() deletes the rows, so the selection is remembered by account id. Ids that are not in
    // the new group simply match nothing afterwards.
    QSet<quint32> selected;
    for (QTreeWidgetItem *row : selectedItems())
        if (auto *entryRow = static_cast<EntryViewItem *>(row); entryRow->entry)
            selected.insert(entryRow->entry->id);

    searchMode = false;
    clear();
    // dragItems may still point at deleted rows. PwdGroupView::dropAccounts checks them against
    // items, so items must be emptied together with the tree.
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
    const CListEntry *entry = row->entry;
    // Dates in the system's short form, as the rest of the store shows them.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const QString texts[8] = {entry->title,
                              entry->userName,
                              entry->url,
                              masked ? maskedPassword : entry->password,
                              entry->comment.section(QLatin1Char('\n'), 0, 0),
                              entry->creation.dateToString(Qt::DefaultLocaleShortDate),
                              entry->lastMod.dateToString(Qt::DefaultLocaleShortDate),
                              entry->lastAccess.dateToString(Qt::DefaultLocaleShortDate)};
    QT_WARNING_POP
    int position = 0;
    // Absent columns use up no position: texts 0 to 4 now fill positions 0 to 4, and the dates are
    // left out.
    for (int i = 0; i < 8; ++i)
        if (Columns[i])
            row->setText(position++, texts[i]);
    // The web site's own icon when the cache has one, else the store's image.
    const QPixmap site = siteIcon ? MainWindow::getIcon(entry->url) : QPixmap();
    if (!site.isNull())
        row->setIcon(0, QIcon(site));
    else if (database)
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
    // Going backwards lets the first of several accounts with one id win, as insert replaces the
    // earlier value. Ids without an account give null below and are skipped.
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

void PwdEntryView::selectForAction(QTreeWidgetItem *row)
{
    if (!row) {
        clearSelection();
    } else if (!row->isSelected()) {
        // An unselected row becomes the only one; a selected row keeps the selection.
        clearSelection();
        row->setSelected(true);
    }
}

void PwdEntryView::contextMenuEvent(QContextMenuEvent *event)
{
    selectForAction(itemAt(event->pos()));
    event->accept();
    contextMenu->popup(event->globalPos());
}

void PwdEntryView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        dragStartPos = event->pos();
    QTreeWidget::mousePressEvent(event);
}

void PwdEntryView::mouseMoveEvent(QMouseEvent *event)
{
    // Moves only start drags: no rubber band, no selection by dragging.
    if (searchMode || !(event->buttons() & Qt::LeftButton) ||
        (event->pos() - dragStartPos).manhattanLength() < QApplication::startDragDistance())
        return;
    dragItems.clear();
    QTreeWidgetItem *row = itemAt(dragStartPos);
    // Selecting the pressed row also ensures that dragItems.first() below has a row to return.
    selectForAction(row);
    if (!row)
        return;
    dragItems = selectedItems();
    const auto *first = static_cast<EntryViewItem *>(dragItems.first());
    const QString text = dragItems.size() == 1 && first->entry
                             ? first->entry->title
                             : tr("%1 items").arg(QLocale().toString(dragItems.size()));
    dragPixmap = dragImage(first->icon(0), text, QFont());

    // The group tree takes the rows from dragItems, never from these bytes;
    // they only name the format's owner inside this process.
    const quint64 address = quint64(quintptr(&dragItems));
    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("pwdmanager/entry"), QByteArray(reinterpret_cast<const char *>(&address), 8));
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(dragPixmap);
    // exec returns when the drag ends. The group tree's drop handler runs inside it and reads
    // dragItems, which must be filled by now.
    drag->exec(Qt::CopyAction);
}

QPixmap PwdEntryView::dragImage(const QIcon &icon, const QString &text, const QFont &font)
{
    const QFontMetrics metrics(font);
    const int height = qMax(metrics.height(), 16);
    QPixmap image(metrics.horizontalAdvance(text) + 19, height);
    image.fill(QColor(255, 255, 255, 255));
    QPainter painter(&image);
    painter.drawPixmap(QRect(0, 0, 16, 16), icon.pixmap(16, 16, QIcon::Normal, QIcon::Off));
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 0, 255));
    // The y given here is the baseline: a height of 20 and a strike-out position of 5 put it at
    // 15.
    painter.drawText(QPointF(19.0, height - metrics.strikeOutPos()), text);
    return image;
}
