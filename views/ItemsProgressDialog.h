#pragma once

#include <QProgressDialog>

class ElidingLabel;

// The progress of vault items copied or moved into another container, one
// step per item. Its line names the item being handled; a long path is
// shortened in the middle of its folders, so that its name stays readable,
// and the whole line is the line's tool tip.
class ItemsProgressDialog : public QProgressDialog
{
    Q_OBJECT

public:
    ItemsProgressDialog(int count, QWidget *parent);

    // "<action><path>", the path shortened when the line has no room for it.
    void setItem(const QString &action, const QString &path);
    // The line as given, before any shortening.
    QString itemText() const;

private:
    ElidingLabel *line;
};
