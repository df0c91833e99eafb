/*
 * Builds a small password database in memory, writes it enciphered to a temporary folder and opens
 * a real dialog on that file. The click helpers send mouse events to the dialog's views, while the
 * readers look at different stages: groups and accounts at the dialog's database, listed at the
 * rows on screen, saved at the raw file. Comparing them shows how far a change has got.
 */
#include "PwdWindow.h"

#include "FileCipher.h"
#include "GroupViewItem.h"
#include "PwdDatabase.h"
#include "PwdEntryView.h"
#include "PwdGroupView.h"
#include "PwdManagerDialog.h"
#include "ui_PwdManagerDialog.h"

#include <QFile>
#include <QtTest>

#include <cstring>

QByteArray PwdWindow::driveKey()
{
    QByteArray key;
    // Each byte lies in 1 to 255, so no zero cuts the key short where it is read as a C string.
    // The first bytes are 2, 75, 148, 221 and 39.
    for (int i = 0; i < 64; ++i)
        key.append(char((1 + i * 73) % 255 + 1));
    return key;
}

char *PwdWindow::keyCopy()
{
    const QByteArray key = driveKey();
    // The extra byte takes the NUL that QByteArray keeps behind its data.
    char *copy = new char[size_t(key.size()) + 1];
    std::memcpy(copy, key.constData(), size_t(key.size()) + 1);
    return copy;
}

PwdWindow::PwdWindow()
{
    PwdDatabase db;
    CListGroup *a = db.addGroup(nullptr);
    a->title = QStringLiteral("A");
    CListGroup *b = db.addGroup(a);
    b->title = QStringLiteral("B");
    CListGroup *d = db.addGroup(b);
    d->title = QStringLiteral("D");
    CListGroup *c = db.addGroup(nullptr);
    c->title = QStringLiteral("C");
    CListGroup *f = db.addGroup(nullptr);
    f->title = QStringLiteral("Favorite Web Sites");
    for (const auto &t : {qMakePair(QStringLiteral("a1"), a), qMakePair(QStringLiteral("a2"), a),
                          qMakePair(QStringLiteral("a3"), a), qMakePair(QStringLiteral("c1"), c)}) {
        CListEntry e;
        e.title = t.first;
        e.groupId = t.second->id;
        e.password = QStringLiteral("pw-") + t.first;
        db.addEntry(&e);
    }
    // The file must exist before the dialog is built on its path.
    FileCipher::writeFile512(db.toBytes(), file(), driveKey().constData());
    w = std::make_unique<PwdManagerDialog>(file(), keyCopy(), folder.path());
    w->show();
}

// Defaulted here, where PwdManagerDialog is a complete type, as unique_ptr needs. Members go in
// reverse order, so the window is destroyed before its folder.
PwdWindow::~PwdWindow() = default;

QString PwdWindow::file() const
{
    return folder.filePath(QStringLiteral("pwd.dat"));
}

Ui_PwdManagerDialog *PwdWindow::ui() const
{
    return w->ui;
}

QTreeWidgetItem *PwdWindow::groupRow(const QString &title) const
{
    for (GroupViewItem *row : w->ui->GroupView->groupItems)
        if (row->text(0) == title)
            return row;
    return nullptr;
}

void PwdWindow::clickGroup(QTreeWidgetItem *row) const
{
    PwdGroupView *view = w->ui->GroupView;
    // visualItemRect is relative to the viewport, so a row scrolled out of sight would be clicked
    // outside it.
    view->scrollToItem(row);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(row).center());
}

void PwdWindow::clickAccounts(int count) const
{
    // Nothing is scrolled and topLevelItem gives null past the end, so `count` must not exceed the
    // rows in view.
    PwdEntryView *view = w->ui->EntryView;
    for (int i = 0; i < count; ++i)
        QTest::mouseClick(view->viewport(), Qt::LeftButton, i ? Qt::ControlModifier : Qt::NoModifier,
                          view->visualItemRect(view->topLevelItem(i)).center());
}

QStringList PwdWindow::groups() const
{
    QStringList titles;
    // A group "D" at level 2 reads "--D".
    for (int i = 0; i < w->database->numGroups(); ++i)
        titles << QString(w->database->group(i)->level, QLatin1Char('-')) + w->database->group(i)->title;
    return titles;
}

QStringList PwdWindow::accounts() const
{
    QStringList titles;
    for (int i = 0; i < w->database->numEntries(); ++i)
        titles << w->database->entry(i)->title;
    return titles;
}

QStringList PwdWindow::listed() const
{
    QStringList titles;
    PwdEntryView *view = w->ui->EntryView;
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        titles << view->topLevelItem(i)->text(0);
    return titles;
}

QByteArray PwdWindow::saved() const
{
    QFile f(file());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
