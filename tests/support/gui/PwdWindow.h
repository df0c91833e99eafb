#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class PwdManagerDialog;
class QTreeWidgetItem;
class Ui_PwdManagerDialog;

// A shown password manager window over a small store in a temporary folder:
// groups A (with sub-group B, which holds D), C and "Favorite Web Sites";
// accounts a1, a2, a3 in A and c1 in C, each with the password "pw-" + title.
struct PwdWindow {
    PwdWindow();
    ~PwdWindow();

    // The drive key the store is enciphered under, and a new[] copy for a window.
    static QByteArray driveKey();
    static char *keyCopy();

    QString file() const;
    Ui_PwdManagerDialog *ui() const;
    // The group row with this text, the "Search Results" row included.
    QTreeWidgetItem *groupRow(const QString &title) const;
    void clickGroup(QTreeWidgetItem *row) const;
    // Clicks the first `count` account rows, Ctrl held from the second on.
    void clickAccounts(int count) const;
    // The store's groups in order, a '-' per level before each title.
    QStringList groups() const;
    // The store's account titles in order.
    QStringList accounts() const;
    // The account list's titles, top to bottom.
    QStringList listed() const;
    // The enciphered file as it lies in the folder.
    QByteArray saved() const;

    QTemporaryDir folder;
    std::unique_ptr<PwdManagerDialog> w;
};
