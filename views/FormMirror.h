#pragma once

class QWidget;

// Forms placed by absolute geometry are not mirrored by Qt's right-to-left
// layout direction; layouts are. mirror() moves every widget that no layout
// places to its mirrored place (x becomes parent width - x - width), through
// the whole tree, when the form's direction is right to left. Call it once,
// right after the form is set up.
namespace FormMirror
{
void mirror(QWidget *form);
}
