#include "ZORMessageBox.h"

#include "ElidingLabel.h"
#include "UserActivity.h"

#include <QCursor>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace
{
// The widest word a box shows whole: a path or name beyond it would make the
// box as wide as the screen.
const int WidestWord = 400;

// The height of the screen the box comes up on, as the box itself finds it.
int screenHeight(const QWidget *parent)
{
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().height() : 600;
}

// `text` laid out in `font` as lines of at most `width` pixels.
int laidOutHeight(const QString &text, const QFont &font, int width)
{
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    document.setTextWidth(width);
    document.setPlainText(text);
    return int(std::ceil(document.size().height()));
}
} // namespace

ZORMessageBox::ZORMessageBox(QWidget *parent) : QMessageBox(parent) {}

ZORMessageBox::ZORMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                             QMessageBox::StandardButtons buttons, QWidget *parent, Qt::WindowFlags flags)
    : QMessageBox(icon, title, text, buttons, parent, flags), m_whole(text)
{
    const QString shown = elideLongWords(text, fontMetrics(), WidestWord);
    // Half the screen for the text leaves room for the title, the buttons
    // and the margins of the box on the smallest screen. Its text is
    // measured narrower than the box lays it out beside its icon, so that
    // it is never taller there.
    const int room = screenHeight(parent) / 2;
    const int firstBreak = int(shown.indexOf(QLatin1Char('\n')));
    if (!Qt::mightBeRichText(text) && firstBreak > 0 && laidOutHeight(shown, font(), WidestWord * 3 / 4) > room) {
        setText(shown.left(firstBreak));
        QString rest = shown.mid(firstBreak + 1);
        while (rest.startsWith(QLatin1Char('\n')))
            rest.remove(0, 1);
        m_list = new QPlainTextEdit(this);
        m_list->setObjectName(QStringLiteral("zor_msgbox_list"));
        m_list->setReadOnly(true);
        m_list->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // A name wider than the list wraps whole rather than being cut.
        m_list->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // Enter still answers the box: the list takes the keyboard only when clicked.
        m_list->setFocusPolicy(Qt::ClickFocus);
        m_list->setPlainText(rest);
        const int frame = 2 * m_list->frameWidth();
        const int margins = 2 * int(std::ceil(m_list->document()->documentMargin()));
        const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
        // A shortened path fits on one line.
        m_list->setMinimumWidth(WidestWord + frame + margins + scrollBar);
        m_list->setFixedHeight(std::min(laidOutHeight(rest, m_list->font(), WidestWord) + frame + margins, room));
        placeList();
    } else if (shown != text) {
        setText(shown);
    }
    // The whole text stays at hand where it fits a tool tip; a list shows
    // all its lines itself.
    if (!m_list && QMessageBox::text() != text)
        if (auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            label->setToolTip(text);
}

QString ZORMessageBox::elideLongWords(const QString &text, const QFontMetrics &metrics, int width)
{
    if (Qt::mightBeRichText(text))
        return text;
    // Words are what lies between blanks and line breaks, and a path in
    // brackets whatever blanks it holds; each too wide is shortened, a
    // path's file name kept whole.
    QString result;
    const QRegularExpression word(QStringLiteral("\\[[^\\[\\]\\n]*[/\\\\][^\\[\\]\\n]*\\]|\\S+"));
    const int brackets = metrics.horizontalAdvance(QStringLiteral("[]"));
    int last = 0;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += text.mid(last, match.capturedStart() - last);
        const QString found = match.captured();
        const bool bracketed =
            found.size() > 2 && found.startsWith(QLatin1Char('[')) && found.endsWith(QLatin1Char(']'));
        if (bracketed && metrics.horizontalAdvance(found) > width)
            result += QLatin1Char('[') +
                      ElidingLabel::elidePath(found.mid(1, found.size() - 2), metrics, width - brackets) +
                      QLatin1Char(']');
        else
            result += ElidingLabel::elidePath(found, metrics, width);
        last = match.capturedEnd();
    }
    return result + text.mid(last);
}

ZORMessageBox::~ZORMessageBox() = default;

void ZORMessageBox::placeList()
{
    // Under the box's text, above its buttons, where the box lays out no
    // other line of its own.
    auto *grid = qobject_cast<QGridLayout *>(layout());
    auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!m_list || !grid || !label || grid->indexOf(m_list) >= 0)
        return;
    const int at = grid->indexOf(label);
    if (at < 0)
        return;
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    grid->getItemPosition(at, &row, &column, &rows, &columns);
    grid->addWidget(m_list, row + 1, column);
}

void ZORMessageBox::showEvent(QShowEvent *e)
{
    placeList();
    QMessageBox::showEvent(e);
}

void ZORMessageBox::changeEvent(QEvent *e)
{
    // A new style lays the box out afresh, without the list.
    QMessageBox::changeEvent(e);
    placeList();
}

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
