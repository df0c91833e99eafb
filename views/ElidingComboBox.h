#pragma once

#include <QComboBox>

// A list whose entries are names the user gives (a group's title): the
// current entry shows whole while it fits, else shortened at its end with an
// ellipsis, and then whole in the tool tip. The open list shows every entry
// whole.
class ElidingComboBox : public QComboBox
{
    Q_OBJECT
    // What the closed list shows of its current entry.
    Q_PROPERTY(QString shownText READ shownText)

public:
    explicit ElidingComboBox(QWidget *parent = nullptr);

    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The room the style gives the current entry's text.
    int textWidth() const;
    void refit();
};
