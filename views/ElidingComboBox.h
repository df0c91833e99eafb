#pragma once

#include <QComboBox>

// A list whose entries are names from outside the program (a group's title,
// a drive's description): the current entry shows whole while it fits, else
// shortened with an ellipsis (at its end unless told otherwise), and then
// whole in the tool tip. The open list shows every entry whole.
class ElidingComboBox : public QComboBox
{
    Q_OBJECT
    // What the closed list shows of its current entry.
    Q_PROPERTY(QString shownText READ shownText)

public:
    explicit ElidingComboBox(QWidget *parent = nullptr);

    QString shownText() const;
    void setElideMode(Qt::TextElideMode mode);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The room the style gives the current entry's text.
    int textWidth() const;
    void refit();

    Qt::TextElideMode elideMode = Qt::ElideRight;
};
