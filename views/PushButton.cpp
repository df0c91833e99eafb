#include "PushButton.h"

#include <QEvent>

PushButton::PushButton(const QString &text, QWidget *parent) : QPushButton(text, parent) {}

PushButton::~PushButton() = default;

bool PushButton::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::Enter:
        if (!text().isEmpty()) {
            caption = text();
            setText(QString());
        }
        break;
    // A click from the keyboard (Space, Return) is reported on a key event, one from the mouse on the
    // release: both must find the caption in place.
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Leave:
        if (!caption.isEmpty()) {
            setText(caption);
            caption.clear();
        }
        break;
    default:
        break;
    }
    return QPushButton::event(e);
}
