/*
 * Builds style-sheet rules as strings for windows to put into their sheets.
 */
#include "WindowLook.h"

#include <QFont>

QString WindowLook::toolButtonRule()
{
    return QStringLiteral("QToolButton {background-color: transparent; color:white; font: bold;}");
}

QString WindowLook::menuFontRule(const QFont &windowFont)
{
    QString family = windowFont.family();
    // A quote inside the name would end the quoted family early.
    family.remove(QLatin1Char('"'));
    return QStringLiteral("QMenu {font-family: \"%1\"; font-size: %2pt;}").arg(family).arg(windowFont.pointSizeF());
}
