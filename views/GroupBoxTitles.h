#pragma once

class QWidget;

// Group box titles shown whole. A style reckons the space of a group box's
// title with whole-pixel font metrics and clips the title there: in some
// fonts the title's last letter lost a pixel or two ("Password expiratior").
// keepWhole() gives every group box of `form` a style whose title space is as
// wide as the title's text, within the box. Call it once, right after the
// form is set up.
namespace GroupBoxTitles
{
void keepWhole(QWidget *form);
}
