#include "FormMirror.h"

#include <QAbstractSpinBox>
#include <QGuiApplication>
#include <QLayout>
#include <QString>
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
        // A number has no direction of its own: Qt would leave it at the left.
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(child))
            spin->setAlignment(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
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

QString FormMirror::ownOrder(const QString &text)
{
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft || text.isEmpty())
        return text;
    // LEFT-TO-RIGHT ISOLATE ... POP DIRECTIONAL ISOLATE, both invisible: unlike
    // an embedding, the isolate also keeps what follows it (" (42%)") from
    // joining its run.
    return QChar(0x2066) + text + QChar(0x2069);
}
