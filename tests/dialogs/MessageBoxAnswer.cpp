/*
 * Looks every 5 ms for a visible modal message box, then stops its timer, keeps the text and
 * clicks the wanted button, so one object answers one box at most.
 */
#include "MessageBoxAnswer.h"

#include <QAbstractButton>
#include <QApplication>

MessageBoxAnswer::MessageBoxAnswer(QMessageBox::StandardButton answer) : answer(answer)
{
    timer.setInterval(5);
    connect(&timer, &QTimer::timeout, this, &MessageBoxAnswer::poll);
    timer.start();
}

void MessageBoxAnswer::poll()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    timer.stop();
    wasAsked = true;
    text = box->text();
    // A box without that button is rejected, so that the code waiting for it comes back.
    if (QAbstractButton *button = box->button(answer))
        button->click();
    else
        box->reject();
}
