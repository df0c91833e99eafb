#include "FormMirror.h"

#include <QLayout>
#include <QWidget>

namespace
{
void mirrorChildren(QWidget *parent)
{
    const int width = parent->width();
    const bool placedByLayout = parent->layout() != nullptr;
    for (QObject *object : parent->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child || child->isWindow())
            continue;
        if (!placedByLayout) {
            const QRect g = child->geometry();
            child->move(width - g.x() - g.width(), g.y());
        }
        mirrorChildren(child);
    }
}
} // namespace

void FormMirror::mirror(QWidget *form)
{
    if (form->layoutDirection() == Qt::RightToLeft)
        mirrorChildren(form);
}
