#include "PwdGroupView.h"

#include "Database.h"
#include "GroupViewItem.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFont>
#include <QMessageBox>
#include <QIcon>
#include <QMenu>

#include <vector>

PwdGroupView::PwdGroupView(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderLabels({tr("Groups")});
    const QFont menuFont(QStringLiteral("Lucida Grande"), 12);
    groupMenu = new QMenu(this);
    groupMenu->setFont(menuFont);
    searchMenu = new QMenu(this);
    searchMenu->setFont(menuFont);
}

PwdGroupView::~PwdGroupView() = default;

void PwdGroupView::updateItems()
{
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
    for (QMessageBox *box : findChildren<QMessageBox *>())
        box->reject();
    event->accept();
}
