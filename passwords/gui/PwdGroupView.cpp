/*
 * Builds the group tree from the store's flat group list and turns drops on it into moves of
 * groups or accounts. A press and a move set draggedItem and start a group drag. The enter, move
 * and drop handlers each work out the drag's kind afresh with kindOf; spotAt describes the place
 * under the pointer for acceptsMove and dropPlanOf, which decide without touching the store.
 * dropEvent then hands the plan to dropAccounts or dropGroup. updateItems deletes the rows, so no
 * row pointer may be kept across it.
 */
#include "PwdGroupView.h"

#include "Database.h"
#include "EntryViewItem.h"
#include "GroupViewItem.h"
#include "PwdEntryView.h"
#include "PwdManagerDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFont>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSet>

#include <vector>

namespace
{
const QString groupFormat = QStringLiteral("pwdmanager/group");
// Must match the format name that PwdEntryView::mouseMoveEvent puts on its drags, or the tree
// refuses accounts.
const QString entryFormat = QStringLiteral("pwdmanager/entry");

QObject *eventSource(const QDropEvent *event)
{
    return event->source();
}
} // namespace

QObject *(*PwdGroupView::dragSourceOf)(const QDropEvent *event) = eventSource;

PwdGroupView::PwdGroupView(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderLabels({tr("Groups")});
    // The menus show in the window's font, through the window's sheet.
    groupMenu = new QMenu(this);
    searchMenu = new QMenu(this);
}

PwdGroupView::~PwdGroupView() = default;

void PwdGroupView::updateItems()
{
    // The rows go, and the dragged one with them.
    draggedItem = nullptr;
    clear();
    groupItems.clear();
    if (database) {
        const int count = database->numGroups();
        groupItems.reserve(count + 1);
        // The rows of the nearest earlier groups of each lower level: a row's
        // parent is the last one below its own level. A group with none (a
        // damaged list) gets a top-level row.
        std::vector<std::pair<int, GroupViewItem *>> ancestors;
        for (int k = 0; k < count; ++k) {
            CListGroup *group = database->group(k);
            const int level = group->level;
            // With levels 0, 1, 2, 1 the fourth group pops levels 2 and 1 and lands under the
            // first. Equal levels are popped too, which makes siblings; a group of level 0 empties
            // the stack.
            while (!ancestors.empty() && ancestors.back().first >= level)
                ancestors.pop_back();
            GroupViewItem *row = ancestors.empty() ? new GroupViewItem(this) : new GroupViewItem(ancestors.back().second);
            row->group = group;
            row->setText(0, group->title);
            row->setIcon(0, QIcon(*database->icon(int(group->image))));
            groupItems.append(row);
            ancestors.emplace_back(level, row);
        }
        for (GroupViewItem *row : qAsConst(groupItems))
            row->setExpanded(row->group->expanded);
    }
    // This row comes after the loop above, which reads row->group, as no group is set here. It
    // must stay the last one: isSearchResultGroup and selectSearchGroup find it by that place.
    if (searchResultsShown) {
        auto *row = new GroupViewItem(this);
        row->setText(0, tr("Search Results"));
        QFont font = row->font(0);
        font.setItalic(true);
        font.setWeight(75);
        row->setFont(0, font);
        groupItems.append(row);
    }
    emit PwdStartTimeout();
}

void PwdGroupView::selectSearchGroup()
{
    if (groupItems.isEmpty())
        return;
    setCurrentItem(groupItems.last());
}

bool PwdGroupView::isSearchResultGroup(const QTreeWidgetItem *item) const
{
    // updateItems must follow each change of the flag; if it is set without a rebuild, the last
    // real group passes for the search row.
    return searchResultsShown && item && !groupItems.isEmpty() && item == groupItems.last();
}

void PwdGroupView::contextMenuEvent(QContextMenuEvent *event)
{
    QTreeWidgetItem *row = itemAt(event->pos());
    // From empty space, New Group makes a top-level group.
    if (!row)
        clearSelection();
    event->accept();
    (isSearchResultGroup(row) ? searchMenu : groupMenu)->popup(event->globalPos());
}

void PwdGroupView::closeEvent(QCloseEvent *event)
{
    // Rejecting a box ends its exec, so code waiting there is not left behind a closed tree.
    for (QMessageBox *box : findChildren<QMessageBox *>())
        box->reject();
    event->accept();
}

void PwdGroupView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        dragStartPos = event->pos();
    QTreeWidget::mousePressEvent(event);
}

void PwdGroupView::mouseMoveEvent(QMouseEvent *event)
{
    // Moves only start drags.
    if (!(event->buttons() & Qt::LeftButton) ||
        (event->pos() - dragStartPos).manhattanLength() < QApplication::startDragDistance())
        return;
    // The row is looked up where the button went down, as the pointer may have reached another row
    // by now.
    draggedItem = static_cast<GroupViewItem *>(itemAt(dragStartPos));
    if (!draggedItem || !draggedItem->group || isSearchResultGroup(draggedItem))
        return;
    dragPixmap = PwdEntryView::dragImage(draggedItem->icon(0), draggedItem->text(0), draggedItem->font(0));

    // The drop works on draggedItem; the bytes are never read.
    const quint64 address = quint64(quintptr(draggedItem->group));
    auto *mime = new QMimeData;
    mime->setData(groupFormat, QByteArray(reinterpret_cast<const char *>(&address), 8));
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(dragPixmap);
    // The drop handlers run inside exec, and a completed group move rebuilds the tree and resets
    // draggedItem, so nothing may use the row after this line.
    drag->exec(Qt::CopyAction);
}

int PwdGroupView::dragKindOf(bool offersGroup, bool offersEntries, DragOrigin origin)
{
    // The result is 0 for a group, 1 for accounts and -1 for a refusal. A drag that offers both
    // formats is judged as a group.
    if (offersGroup)
        return origin == OwnTree ? 0 : -1;
    if (offersEntries)
        return origin == OwnEntryList ? 1 : -1;
    return -1;
}

bool PwdGroupView::acceptsMove(int kind, const DropSpot &spot)
{
    if (kind < 0 || spot.searchRow)
        return false;
    if (kind == 1)
        return spot.row;
    // On empty space a group would go to the top level, so one already at level 0 is turned down;
    // on a row, the group's own row and subtree are.
    return spot.row ? !spot.insideDragged : spot.draggedLevel != 0;
}

PwdGroupView::DropPlan PwdGroupView::dropPlanOf(int kind, const DropSpot &spot)
{
    // DropRefused makes dropEvent ignore the event, while DropNothing takes the drop and moves
    // nothing. Wherever acceptsMove says no, the plan must be one of these two.
    if (kind < 0)
        return DropRefused;
    if (spot.searchRow)
        return DropNothing;
    if (kind == 1)
        return spot.row ? DropAccounts : DropNothing;
    if (!spot.row)
        return spot.draggedLevel == 0 ? DropNothing : DropTopLast;
    if (spot.insideDragged)
        return DropNothing;
    if (spot.y < 5)
        return DropTopFirst;
    // The lowest 4 pixel lines of a row put the group first inside it.
    return spot.rowBottom - spot.y < 5 ? DropFirstChild : DropLastChild;
}

int PwdGroupView::kindOf(const QDropEvent *event) const
{
    const QMimeData *mime = event->mimeData();
    if (!mime)
        return -1;
    QObject *source = dragSourceOf(event);
    // qobject_cast gives null for a null source or another class, so such drags stay ForeignDrag
    // and are refused. An account list counts only when it is in the same window as the tree.
    DragOrigin origin = ForeignDrag;
    if (source == this)
        origin = OwnTree;
    else if (auto *list = qobject_cast<PwdEntryView *>(source); list && list->window() == window())
        origin = OwnEntryList;
    return dragKindOf(mime->hasFormat(groupFormat), mime->hasFormat(entryFormat), origin);
}

PwdGroupView::DropSpot PwdGroupView::spotAt(const QPoint &pos) const
{
    DropSpot spot;
    auto *row = static_cast<GroupViewItem *>(itemAt(pos));
    CListGroup *dragged = draggedItem ? draggedItem->group : nullptr;
    spot.row = row;
    spot.searchRow = isSearchResultGroup(row);
    spot.y = pos.y();
    if (row) {
        const QRect rect = visualItemRect(row);
        spot.rowBottom = rect.top() + rect.height();
    }
    if (!dragged) {
        // No group to move: every place refuses a group.
        spot.insideDragged = true;
        return spot;
    }
    spot.draggedLevel = dragged->level;
    // The dragged row counts as inside itself. A group moved into its own subtree would become its
    // own ancestor.
    spot.insideDragged =
        row && (row == draggedItem || (row->group && database && database->isParentGroup(row->group, dragged)));
    return spot;
}

void PwdGroupView::dragEnterEvent(QDragEnterEvent *event)
{
    const int kind = kindOf(event);
    if (kind < 0) {
        event->ignore();
        return;
    }
    dragKind = kind;
    event->accept();
}

void PwdGroupView::dragMoveEvent(QDragMoveEvent *event)
{
    const int kind = kindOf(event);
    if (kind < 0) {
        event->ignore();
        return;
    }
    const DropSpot spot = spotAt(event->pos());
    // The row under the pointer shows as the drop target.
    setSelection(event->answerRect(), QItemSelectionModel::ClearAndSelect);
    if (spot.searchRow) {
        event->ignore();
        return;
    }
    event->setAccepted(acceptsMove(kind, spot));
    viewport()->update();
}

void PwdGroupView::dragLeaveEvent(QDragLeaveEvent *)
{
    viewport()->update();
}

void PwdGroupView::dropEvent(QDropEvent *event)
{
    const int kind = kindOf(event);
    const DropPlan plan = database ? dropPlanOf(kind, spotAt(event->pos())) : DropRefused;
    if (plan == DropRefused) {
        event->ignore();
        return;
    }
    dragKind = kind;
    emit fileModified();
    auto *row = static_cast<GroupViewItem *>(itemAt(event->pos()));
    switch (plan) {
    case DropNothing:
        emit PwdStartTimeout();
        break;
    case DropAccounts:
        // The cast holds because this plan needs kind 1, which kindOf gives only for a
        // PwdEntryView. The plan also needs a row other than the search row, so row is not null.
        dropAccounts(static_cast<PwdEntryView *>(dragSourceOf(event)), row->group);
        break;
    default:
        dropGroup(row ? row->group : nullptr, plan);
        break;
    }
}

void PwdGroupView::dropAccounts(PwdEntryView *list, CListGroup *target)
{
    QSet<QString> titles;
    const int count = database->numEntries();
    for (int i = 0; i < count; ++i)
        if (const CListEntry *entry = database->entry(i); entry->groupId == target->id)
            titles.insert(entry->title);
    // Rows the list has dropped since the drag started are gone.
    const QSet<QTreeWidgetItem *> alive(list->items.cbegin(), list->items.cend());
    bool moved = false;
    for (QTreeWidgetItem *row : qAsConst(list->dragItems)) {
        // The pointer is looked up before it is followed, as a deleted row must not be read.
        CListEntry *entry = alive.contains(row) ? static_cast<EntryViewItem *>(row)->entry : nullptr;
        if (!entry)
            continue;
        // Exact titles: the accounts already in the group count, the dragged one too.
        if (titles.contains(entry->title)) {
            // The accounts moved before the clash stay moved: the list shows
            // them gone before the warning waits.
            if (moved)
                emit entryDropped();
            warn(tr("An account with this name already exists. Please choose another name."));
            emit PwdStartTimeout();
            return;
        }
        database->moveEntry(entry, target);
        // Adding the title lets two dragged accounts with the same title clash with each other.
        // Dragging Bank and then Mail to a group that has Mail moves Bank, then warns and stops.
        titles.insert(entry->title);
        moved = true;
    }
    emit entryDropped();
    emit PwdStartTimeout();
}

void PwdGroupView::dropGroup(CListGroup *target, DropPlan plan)
{
    CListGroup *dragged = draggedItem->group;
    // The new siblings: the target's direct children, or the top-level groups.
    // Only the dragged title is trimmed.
    const QString name = dragged->title.trimmed().toLower();
    const int level = target ? target->level + 1 : 0;
    const QList<unsigned int> childIds = target ? database->getListChildId(target) : QList<unsigned int>();
    const QSet<unsigned int> children(childIds.cbegin(), childIds.cend());
    const int count = database->numGroups();
    for (int i = 0; i < count; ++i) {
        const CListGroup *group = database->group(i);
        // Without a target the level test alone picks the top-level groups. Titles compare in
        // lower case, so Mail clashes with MAIL.
        if (group->level == level && (!target || children.contains(group->id)) && group->title.toLower() == name) {
            warn(tr("A Group with this name already exists. Please choose another name."));
            emit PwdStartTimeout();
            return;
        }
    }
    switch (plan) {
    case DropTopFirst:
        database->moveGroupDirectly(dragged, nullptr);
        break;
    case DropFirstChild:
        database->moveGroup(dragged, target, 0);
        break;
    case DropLastChild:
        database->moveGroup(dragged, target, -1);
        break;
    default:
        database->moveGroup(dragged, nullptr, -1);
        break;
    }
    // The rebuild emits PwdStartTimeout itself, so this path has no emit of its own.
    updateItems();
}

void PwdGroupView::warn(const QString &text)
{
    // Without a manager the refusal is silent; the callers return after it all the same.
    if (manager)
        manager->showMessage(QMessageBox::Warning, windowTitle(), text,
                             {QCoreApplication::translate("MainWindowClass", "OK")});
}
