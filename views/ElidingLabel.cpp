#include "ElidingLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStringList>
#include <QTextDocument>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace
{
// Advances of shortened texts are measured again: shaping across the new
// neighbours of the ellipsis may take a pixel more than the parts did.
QString elideWithin(const QString &text, const QFontMetrics &metrics, int width)
{
    QString result = metrics.elidedText(text, Qt::ElideMiddle, width);
    for (int less = width - 1; !result.isEmpty() && metrics.horizontalAdvance(result) > width && less > 0; --less)
        result = metrics.elidedText(text, Qt::ElideMiddle, less);
    return result;
}

// A line's width as the label lays it out and draws it (a document, whose
// shaping across scripts and fallback fonts the font's metrics may miss by
// a pixel).
qreal laidOutWidth(const QString &line, const QFont &font)
{
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    document.setPlainText(line);
    return document.idealWidth();
}

bool isSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}
} // namespace

ElidingLabel::ElidingLabel(QWidget *parent) : QLabel(parent) {}

void ElidingLabel::setElidedText(const QString &text, int from, int length)
{
    full = text;
    partFrom = from;
    partLength = length;
    refit();
    // The room asked for follows the whole text, not the shortened one.
    updateGeometry();
}

QString ElidingLabel::fullText() const
{
    return text() == shown ? full : text();
}

QSize ElidingLabel::sizeHint() const
{
    const QSize base = QLabel::sizeHint();
    if (text() != shown)
        return base;
    // Measured as refit() measures, with the pixel it keeps spare: a label
    // given exactly this room shows its text whole.
    int widest = 0;
    for (const QString &line : full.split(QLatin1Char('\n')))
        widest = std::max(widest, int(std::ceil(laidOutWidth(line, font()))) + 1);
    const QMargins m = contentsMargins();
    return QSize(widest + m.left() + m.right() + 2 * margin() + std::max(indent(), 0), textHeight(base.height()));
}

QSize ElidingLabel::minimumSizeHint() const
{
    if (text() != shown)
        return QLabel::minimumSizeHint();
    // Room for an ellipsis and a few letters.
    return QSize(fontMetrics().horizontalAdvance(QStringLiteral("xxxxxx…")),
                 textHeight(QLabel::minimumSizeHint().height()));
}

int ElidingLabel::textHeight(int measured) const
{
    // Letters from fallback fonts (emoji, another script) make lines taller
    // than the label's own font says; laid out, the lines show their height.
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font());
    document.setPlainText(text());
    const QMargins m = contentsMargins();
    const int laidOut = int(std::ceil(document.size().height())) + m.top() + m.bottom() + 2 * margin();
    return std::max(measured, laidOut);
}

QString ElidingLabel::elidePath(const QString &path, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(path) <= width)
        return path;
    // A path wrapped in a directional isolate keeps it whole around what is
    // left of it.
    const QChar first = path.isEmpty() ? QChar() : path.front();
    const bool isolate = first.unicode() >= 0x2066 && first.unicode() <= 0x2068 && path.back() == QChar(0x2069);
    if (path.size() > 2 && isolate) {
        const QString inner = elidePath(path.mid(1, path.size() - 2), metrics, width);
        return inner.isEmpty() ? inner : first + inner + path.back();
    }
    // The file's own name (after the last separator, a folder's trailing
    // ones aside) is never cut: its folders give way, whole ones from the
    // middle, so that the first folders and those nearest the name stay
    // readable as they are.
    int end = int(path.size());
    while (end > 1 && isSeparator(path.at(end - 1)))
        --end;
    QVector<int> separators;
    for (int i = 0; i < end; ++i)
        if (isSeparator(path.at(i)))
            separators << i;
    // No folder before the name: it is all name, shown whole.
    if (separators.isEmpty() || (separators.size() == 1 && separators.front() == 0))
        return path;
    const QString ellipsis(QChar(0x2026));
    const int last = int(separators.size()) - 1;
    // Up to the separator `head` (none when -1), then from the separator
    // `tail` on; what lies between goes.
    const auto shortened = [&](int head, int tail) {
        const QString rest = path.mid(separators.at(tail));
        if (head < 0)
            return ellipsis + rest;
        return path.left(separators.at(head)) + path.at(separators.at(head)) + ellipsis + rest;
    };
    const auto fits = [&](const QString &text) { return metrics.horizontalAdvance(text) <= width; };
    int head = last > 0 && fits(shortened(0, last)) ? 0 : -1;
    int tail = last;
    // Wider than `width` when the name alone is: the caller's lines wrap it.
    if (!fits(shortened(head, tail)))
        return shortened(head, tail);
    bool moreTail = true;
    bool moreHead = head >= 0;
    while (moreTail || moreHead) {
        if (moreTail) {
            moreTail = tail - 1 > head && fits(shortened(head, tail - 1));
            if (moreTail)
                --tail;
        }
        if (moreHead) {
            moreHead = head + 1 < tail && fits(shortened(head + 1, tail));
            if (moreHead)
                ++head;
        }
    }
    return shortened(head, tail);
}

QString ElidingLabel::fitLine(const QString &line, int from, int length, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(line) <= width)
        return line;
    from = std::max(from, 0);
    length = std::min(length, line.size() - from);
    if (length > 0) {
        const QString part = line.mid(from, length);
        const QString before = line.left(from);
        const QString after = line.mid(from + length);
        const int room = width - metrics.horizontalAdvance(before + after);
        QString shortened = room > 0 ? elidePath(part, metrics, room) : QString();
        // One line has no room to wrap a name wider than it: the name gives
        // way too, in its middle.
        if (room > 0 && metrics.horizontalAdvance(shortened) > room)
            shortened = elideWithin(part, metrics, room);
        if (!shortened.isEmpty()) {
            const QString result = before + shortened + after;
            if (metrics.horizontalAdvance(result) <= width)
                return result;
        }
    }
    return elideWithin(line, metrics, width);
}

void ElidingLabel::refit()
{
    QRect room = contentsRect();
    room.adjust(margin(), 0, -margin(), 0);
    if (indent() > 0)
        room.setWidth(room.width() - indent());
    QStringList lines = full.split(QLatin1Char('\n'));
    int lineStart = 0;
    for (QString &line : lines) {
        const int next = lineStart + line.size() + 1;
        // Whole-pixel advances are rounded, and their errors add up over a
        // line of many scripts: a shortened line is made narrower until it
        // lies within the room as it is laid out.
        if (laidOutWidth(line, font()) > room.width()) {
            const QString whole = line;
            for (int width = room.width() - 1;
                 width > 0 && (line == whole || laidOutWidth(line, font()) > room.width()); --width)
                line = fitLine(whole, partFrom - lineStart, partFrom + partLength - std::max(partFrom, lineStart),
                               fontMetrics(), width);
        }
        lineStart = next;
    }
    shown = lines.join(QLatin1Char('\n'));
    setToolTip(shown == full ? QString() : full);
    QLabel::setText(shown);
}

void ElidingLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    if (text() == shown)
        refit();
}

void ElidingLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && text() == shown)
        refit();
}
