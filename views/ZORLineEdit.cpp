#include "ZORLineEdit.h"

#include <QCoreApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextOption>

ZORLineEdit::ZORLineEdit(QWidget *parent) : QLineEdit(parent) {}

ZORLineEdit::~ZORLineEdit() = default;

void ZORLineEdit::setSelectionSquare(bool on)
{
    selectionSquare = on;
}

void ZORLineEdit::setHintText(const QString &text)
{
    hintText = text;
}

void ZORLineEdit::focusInEvent(QFocusEvent *e)
{
    // Posted, not sent: the tool tip shows once the focus change is complete.
    QCoreApplication::postEvent(this, new QHelpEvent(QEvent::ToolTip, pos(), QCursor::pos()));
    QLineEdit::focusInEvent(e);
}

void ZORLineEdit::paintEvent(QPaintEvent *e)
{
    QLineEdit::paintEvent(e);
    setAttribute(Qt::WA_MacShowFocusRect, selectionSquare);

    if (!text().isEmpty() || hintText.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(QPen(QColor(Qt::gray), 1.0, Qt::SolidLine));
    QRect rect = e->rect();
    rect.moveTopLeft(QPoint(5, height() / 2 - 7));
    painter.setClipRect(rect);
    painter.setFont(font());
    painter.drawText(QRectF(rect), hintText, QTextOption());
}
