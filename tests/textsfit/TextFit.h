#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QFont;
class QMenu;
class QWidget;

// Finds the texts of a shown form that the user cannot read whole: a label's,
// button's, check box's or group box's text that does not fit the space its
// widget gives it, that an ancestor clips or that a widget stacked above it
// covers, and characters that no installed font can draw. Each finding is one
// line naming form, widget, language and text.
namespace TextFit
{

// Checks every visible widget of `top` (which must be shown and laid out).
QStringList check(QWidget *top, const QString &form, const QString &language);

// Characters of `text` that neither `font` nor any of Qt's fallbacks for it can draw.
QString missingGlyphs(const QString &text, const QFont &font);

// Every menu that the shown window `top` offers, found as a user finds them:
// the menus of its menu bar with their submenus, and the context menu that a
// right click on each of its visible widgets pops up. Of each menu, every
// item's text must be drawable, the menu must fit on the screen and it must
// use the window's font. `seen` gets each menu once, while it shows, under a
// name ("menu File", "context fsTreeView").
QStringList checkMenus(QWidget *top, const QString &form, const QString &language,
                       const std::function<void(QMenu *menu, const QString &name)> &seen = {});

} // namespace TextFit
