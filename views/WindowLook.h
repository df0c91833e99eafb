#pragma once

#include <QString>

class QFont;

// Style-sheet rules the program's windows share, so that the main window and
// the password manager look alike.
class WindowLook
{
public:
    // Tool buttons on the dark tool bar: transparent, white bold text.
    static QString toolButtonRule();
    // Menus are windows of their own and take no font from the window they
    // belong to; this rule gives them its font. A window sets it in its sheet,
    // which reaches every menu made inside it, its widgets' standard ones too.
    static QString menuFontRule(const QFont &windowFont);
};
