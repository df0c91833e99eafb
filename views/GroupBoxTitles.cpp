/*
 * Gives the group boxes of a form one shared proxy style, which enlarges the rectangle the base
 * style reserves for a title and leaves other rectangles as they came.
 */
#include "GroupBoxTitles.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QProxyStyle>
#include <QStyleOptionGroupBox>
#include <QtMath>

namespace
{

// The application's style, with the title's space widened to its text.
class WholeTitleStyle : public QProxyStyle
{
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                         const QWidget *widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
        const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
        if (control != CC_GroupBox || subControl != SC_GroupBoxLabel || !box || !widget || box->text.isEmpty())
            return rect;
        // Two pixels of room, as the style gives.
        const int wider = qCeil(QFontMetricsF(widget->font()).horizontalAdvance(box->text)) + 2 - rect.width();
        // A text of 80.3 pixels needs 81 + 2 = 83: a space of 80 lacks 3, while one of 90 stays as
        // it is.
        if (wider <= 0)
            return rect;
        // Grows away from the title's starting edge, but no further than the box.
        if (box->direction == Qt::RightToLeft)
            rect.setLeft(qMax(option->rect.left(), rect.left() - wider));
        else
            rect.setRight(qMin(option->rect.right(), rect.right() + wider));
        return rect;
    }
};

} // namespace

void GroupBoxTitles::keepWhole(QWidget *form)
{
    const QList<QGroupBox *> boxes = form->findChildren<QGroupBox *>();
    if (boxes.isEmpty())
        return;
    // Goes with the form, after its boxes.
    auto *style = new WholeTitleStyle;
    style->setParent(form);
    // setStyle() takes no ownership, so one style can serve all the boxes.
    for (QGroupBox *box : boxes)
        box->setStyle(style);
}
