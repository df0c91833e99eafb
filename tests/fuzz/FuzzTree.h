/*
 * Flattens a container's items depth first into one line per item, indented by depth, so that
 * comparing two lists shows a change in order, nesting or a printed field.
 */
#pragma once

// Item trees as text, for comparing what two reads gave.
#include "ZORItemContainer.h"

#include <QDateTime>
#include <QStringList>

namespace Fuzz {

inline QString dateText(const QDateTime &d)
{
    // An invalid date stays distinct from the epoch, which gives "0".
    return d.isValid() ? QString::number(d.toMSecsSinceEpoch()) : QStringLiteral("-");
}

inline void describe(const ZORItem *item, int depth, QStringList &lines)
{
    // One arg() call fills all markers together, so a "%1" inside a name is not expanded.
    lines << QStringLiteral("%1%2|%3|%4|%5|%6|%7|%8|%9")
                 .arg(QString(depth, QLatin1Char(' ')), item->GetClassName(), item->GetName(),
                      item->GetPhysicalName(), item->GetStickSerialNo(), QString::number(item->GetOriginalSize()),
                      QString::number(item->GetCurrentSize()), dateText(item->GetCreatedDate()),
                      dateText(item->GetModifiedDate()));
    if (auto *container = dynamic_cast<const ZORItemContainer *>(item))
        for (int i = 0; i < container->getItemCount(); ++i)
            describe(container->getItemAt(i), depth + 1, lines);
}

inline QStringList describe(const ZORItemContainer *container)
{
    QStringList lines;
    // The container's own name and fields are left out.
    for (int i = 0; i < container->getItemCount(); ++i)
        describe(container->getItemAt(i), 0, lines);
    return lines;
}

} // namespace Fuzz
