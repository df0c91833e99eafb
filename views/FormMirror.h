#pragma once

class QString;
class QWidget;

// Forms placed by absolute geometry are not mirrored by Qt's right-to-left
// layout direction; layouts are. mirror() moves every widget that no layout
// places to its mirrored place (x becomes parent width - x - width), through
// the whole tree, when the form's direction is right to left, and puts the
// numbers of spin boxes at their right. Call it once, right after the form is
// set up.
namespace FormMirror
{
void mirror(QWidget *form);

// A path or a date put into a translated sentence keeps its own left-to-right
// order when the program runs right to left: wrapped in a left-to-right
// isolate, its slashes, digits and Latin names no longer move to the ends of
// the sentence, nor does the text after it move into it. Left-to-right texts
// are returned unchanged.
QString ownOrder(const QString &text);
}
