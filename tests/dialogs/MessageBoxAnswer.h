#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

// Answers the next message box that becomes modal (for instance one a dialog opens from inside a slot) by
// clicking its button for the given standard answer, and keeps the question's text.
class MessageBoxAnswer : public QObject
{
public:
    explicit MessageBoxAnswer(QMessageBox::StandardButton answer);

    bool asked() const { return wasAsked; }
    QString question() const { return text; }

private:
    void poll();

    QMessageBox::StandardButton answer;
    QTimer timer;
    bool wasAsked = false;
    QString text;
};
