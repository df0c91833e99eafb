#include "ZORMessageBox.h"

#include "ElidingLabel.h"
#include "UserActivity.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTextDocument>

namespace
{
// The widest word a box shows whole: a path or name beyond it would make the
// box as wide as the screen.
const int WidestWord = 400;
} // namespace

ZORMessageBox::ZORMessageBox(QWidget *parent) : QMessageBox(parent) {}

ZORMessageBox::ZORMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                             QMessageBox::StandardButtons buttons, QWidget *parent, Qt::WindowFlags flags)
    : QMessageBox(icon, title, text, buttons, parent, flags)
{
    const QString shown = elideLongWords(text, fontMetrics(), WidestWord);
    if (shown != text) {
        setText(shown);
        // The whole text stays at hand.
        if (auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            label->setToolTip(text);
    }
}

QString ZORMessageBox::elideLongWords(const QString &text, const QFontMetrics &metrics, int width)
{
    if (Qt::mightBeRichText(text))
        return text;
    // Words are what lies between blanks and line breaks; each too wide is
    // shortened in its middle, a path's file name kept whole.
    QString result;
    const QRegularExpression word(QStringLiteral("\\S+"));
    int last = 0;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += text.mid(last, match.capturedStart() - last);
        result += ElidingLabel::elidePath(match.captured(), metrics, width);
        last = match.capturedEnd();
    }
    return result + text.mid(last);
}

ZORMessageBox::~ZORMessageBox() = default;

void ZORMessageBox::On_UserAction()
{
    emit userAction();
}

bool ZORMessageBox::event(QEvent *e)
{
    if (isUserActivity(e->type()))
        emit userAction();
    return QMessageBox::event(e);
}
