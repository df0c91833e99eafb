#include "ZORLineEdit.h"

#include <QCoreApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextOption>

ZORLineEdit::ZORLineEdit(QWidget *parent) : QLineEdit(parent)
{
    alignToDirection();
}

void ZORLineEdit::alignToDirection()
{
    // Right to left, what is typed starts at the right as the hint does; Qt
    // would put text without letters of its own (a password's dots) at the left.
    setAlignment(layoutDirection() == Qt::RightToLeft ? Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter
                                                      : Qt::AlignLeft | Qt::AlignVCenter);
}

void ZORLineEdit::changeEvent(QEvent *e)
{
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::LayoutDirectionChange)
        alignToDirection();
}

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
    painter.setFont(font());
    if (layoutDirection() == Qt::RightToLeft) {
        // Mirrored: the hint ends 5 pixels from the right edge, reads right to
        // left and stands in the middle of the field, whatever the height of
        // the script's letters.
        painter.setLayoutDirection(Qt::RightToLeft);
        painter.drawText(rect().adjusted(0, 0, -5, 0), Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter, hintText);
        return;
    }
    QRect rect = e->rect();
    rect.moveTopLeft(QPoint(5, height() / 2 - 7));
    painter.setClipRect(rect);
    painter.drawText(QRectF(rect), hintText, QTextOption());
}
