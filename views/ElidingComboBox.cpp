#include "ElidingComboBox.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QStyleOptionComboBox>
#include <QStylePainter>

ElidingComboBox::ElidingComboBox(QWidget *parent) : QComboBox(parent)
{
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ElidingComboBox::refit);
}

int ElidingComboBox::textWidth() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The label is drawn a pixel in from each side, after the icon and 4 px.
    int width = field.width() - 2;
    if (!option.currentIcon.isNull())
        width -= option.iconSize.width() + 4;
    return width;
}

QString ElidingComboBox::shownText() const
{
    const QString text = currentText();
    if (isEditable() || QFontMetricsF(font()).horizontalAdvance(text) <= textWidth())
        return text;
    // A pixel spare: whole-pixel advances are rounded.
    return fontMetrics().elidedText(text, elideMode, textWidth() - 1);
}

void ElidingComboBox::setElideMode(Qt::TextElideMode mode)
{
    elideMode = mode;
    refit();
    update();
}

void ElidingComboBox::refit()
{
    const QString shown = shownText();
    setToolTip(shown == currentText() ? QString() : currentText());
}

void ElidingComboBox::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
    refit();
}

void ElidingComboBox::changeEvent(QEvent *event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        refit();
}

void ElidingComboBox::paintEvent(QPaintEvent *event)
{
    if (isEditable()) {
        QComboBox::paintEvent(event);
        return;
    }
    // QComboBox's own painting, with the current entry's text made to fit.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // A shortened entry is isolated in its own direction, so that its
    // ellipsis stays at its end in a list of the other direction.
    const QString shown = shownText();
    if (currentIndex() >= 0 && shown != currentText())
        option.currentText = QChar(0x2068) + shown + QChar(0x2069);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
