#include "TextFit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QtMath>

#include <cmath>
#include <typeinfo>

namespace
{

// Sub-pixel rounding of the text engine is no cut.
constexpr qreal Slack = 0.5;

// Where a widget shows its text: the space it gives it and, in widget
// coordinates, the rectangles the text's lines take.
struct Placement {
    QString text;
    QFont font;
    QRectF given;
    QSizeF needed;
    QList<QRectF> lines;
};

QString shown(const QString &text)
{
    // Mnemonics: "&&" shows one ampersand, a single one underlines the next character.
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        out += text.at(i);
    }
    return out;
}

QString quoted(QString text)
{
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    if (text.size() > 120)
        text = text.left(117) + QStringLiteral("...");
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString describe(const QWidget *w)
{
    const QString name = w->objectName().isEmpty() ? QStringLiteral("(unnamed)") : w->objectName();
    return QStringLiteral("%1 (%2)").arg(name, QString::fromLatin1(w->metaObject()->className()));
}

QString plainOf(const QLabel *label)
{
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!rich)
        return label->text();
    QTextDocument doc;
    doc.setHtml(label->text());
    return doc.toPlainText();
}

// The label's text laid out as QLabel lays it out: a document without margin
// in the label's font, wrapped at the contents width when the label wraps.
Placement placeLabel(const QLabel *label)
{
    Placement p;
    p.font = label->font();
    QRect cr = label->contentsRect();
    const int m = label->margin();
    cr.adjust(m, m, -m, -m);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = QFontMetrics(p.font).horizontalAdvance(QLatin1Char('x')) / 2;
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (indent > 0) {
        if (align & Qt::AlignLeft)
            cr.setLeft(cr.left() + indent);
        if (align & Qt::AlignRight)
            cr.setRight(cr.right() - indent);
        if (align & Qt::AlignTop)
            cr.setTop(cr.top() + indent);
        if (align & Qt::AlignBottom)
            cr.setBottom(cr.bottom() - indent);
    }
    p.given = cr;

    QTextDocument doc;
    doc.setDefaultFont(p.font);
    doc.setDocumentMargin(0);
    QTextOption option(align & Qt::AlignHorizontal_Mask);
    option.setTextDirection(label->layoutDirection());
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    doc.setDefaultTextOption(option);
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich)
        doc.setHtml(label->text());
    else
        // A label with a buddy underlines its mnemonic in place of showing the "&".
        doc.setPlainText(label->buddy() ? shown(label->text()) : label->text());
    doc.setTextWidth(cr.width());
    p.text = doc.toPlainText();

    // Laid out on first use.
    const qreal height = doc.documentLayout()->documentSize().height();
    qreal yOffset = 0;
    if (align & Qt::AlignVCenter)
        yOffset = std::max<qreal>((cr.height() - height) / 2, 0);
    else if (align & Qt::AlignBottom)
        yOffset = std::max<qreal>(cr.height() - height, 0);
    qreal widest = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const QString lineText = block.text().mid(line.textStart(), line.textLength()).trimmed();
            if (lineText.isEmpty())
                continue;
            widest = std::max(widest, line.naturalTextWidth());
            // The ink of the line around its baseline, in the font it starts with.
            QTextCursor cursor(block);
            cursor.setPosition(block.position() + line.textStart() + 1);
            const QRectF ink = QFontMetricsF(cursor.charFormat().font()).tightBoundingRect(lineText);
            const QPointF origin = layout->position() + QPointF(0, line.y() + line.ascent());
            QRectF r = line.naturalTextRect().translated(layout->position());
            r.setTop(origin.y() + ink.top());
            r.setBottom(origin.y() + ink.bottom());
            p.lines << r.translated(cr.left(), cr.top() + yOffset);
        }
    }
    p.needed = QSizeF(widest, 0);
    return p;
}

QStyleOptionButton buttonOption(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (const auto *push = qobject_cast<const QPushButton *>(button)) {
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    return option;
}

// A button's text: centred in a push button's contents, after the indicator
// in a check box or radio button.
Placement placeButton(const QAbstractButton *button)
{
    Placement p;
    p.font = button->font();
    p.text = shown(button->text());
    const QStyleOptionButton option = buttonOption(button);
    const bool push = qobject_cast<const QPushButton *>(button) != nullptr;
    const QStyle::SubElement element = push ? QStyle::SE_PushButtonContents
                                       : qobject_cast<const QRadioButton *>(button) ? QStyle::SE_RadioButtonContents
                                                                                      : QStyle::SE_CheckBoxContents;
    QRect cr = button->style()->subElementRect(element, &option, button);
    if (!button->icon().isNull()) {
        const int iconWidth = button->iconSize().width() + 4;
        if (button->layoutDirection() == Qt::RightToLeft || push)
            cr.setRight(cr.right() - iconWidth);
        else
            cr.setLeft(cr.left() + iconWidth);
    }
    p.given = cr;
    const QFontMetricsF fm(p.font);
    const QStringList lines = p.text.split(QLatin1Char('\n'));
    qreal widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, fm.horizontalAdvance(line));
    p.needed = QSizeF(widest, 0);
    const Qt::Alignment align =
        push ? Qt::AlignCenter
             : QStyle::visualAlignment(button->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter);
    // The lines' boxes centred as the style centres them; of each, the ink around its baseline.
    const QRectF box = QStyle::alignedRect(Qt::LeftToRight, align,
                                           QSizeF(widest, fm.height() * lines.size()).toSize(), cr);
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().isEmpty())
            continue;
        const QRectF ink = fm.tightBoundingRect(lines.at(i));
        const qreal baseline = box.top() + i * fm.height() + fm.ascent();
        p.lines << QRectF(box.left(), baseline + ink.top(), widest, ink.height());
    }
    return p;
}

// Reaches QGroupBox's own style option, as its paint event builds it.
struct GroupBoxOption : QGroupBox {
    static QStyleOptionGroupBox of(const QGroupBox *box)
    {
        QStyleOptionGroupBox option;
        (box->*(&GroupBoxOption::initStyleOption))(&option);
        return option;
    }
};

Placement placeGroupBox(const QGroupBox *box)
{
    Placement p;
    p.font = box->font();
    p.text = shown(box->title());
    // The title is drawn into the rectangle the style gives its label, and
    // clipped there: that rectangle is its whole space, never the frame's
    // width (a style may reckon it with other metrics than the text is laid
    // out with).
    const QStyleOptionGroupBox option = GroupBoxOption::of(box);
    p.given = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    p.needed = QSizeF(QFontMetricsF(p.font).horizontalAdvance(p.text), 0);
    p.lines << QRectF(QStyle::alignedRect(box->layoutDirection(), Qt::AlignLeft | Qt::AlignTop,
                                          QSize(qCeil(p.needed.width()), p.given.toRect().height()), p.given.toRect()));
    return p;
}

bool hasOwnText(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return !label->text().isEmpty() && label->pixmap(Qt::ReturnByValue).isNull() && !label->movie();
    if (qobject_cast<const QPushButton *>(w) || qobject_cast<const QCheckBox *>(w) ||
        qobject_cast<const QRadioButton *>(w))
        return !static_cast<const QAbstractButton *>(w)->text().isEmpty();
    if (const auto *box = qobject_cast<const QGroupBox *>(w))
        return !box->title().isEmpty();
    return false;
}

Placement place(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return placeLabel(label);
    if (const auto *box = qobject_cast<const QGroupBox *>(w))
        return placeGroupBox(box);
    return placeButton(static_cast<const QAbstractButton *>(w));
}

// What a widget paints over the widgets below it, in its own coordinates;
// empty for containers and backgrounds, which text may lie on.
QList<QRectF> paintedOver(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
        if (!pixmap.isNull()) {
            if (label->hasScaledContents())
                return {QRectF(label->contentsRect())};
            return {QRectF(QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                               pixmap.size() / pixmap.devicePixelRatio(), label->contentsRect()))};
        }
    }
    if (hasOwnText(w))
        return place(w).lines;
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
        qobject_cast<const QAbstractScrollArea *>(w))
        return {QRectF(w->rect())};
    return {};
}

QRectF inTop(const QWidget *w, const QRectF &r, const QWidget *top)
{
    return r.translated(w->mapTo(top, QPoint(0, 0)));
}

bool within(const QRectF &inner, const QRectF &outer)
{
    return inner.left() >= outer.left() - Slack && inner.top() >= outer.top() - Slack &&
           inner.right() <= outer.right() + Slack && inner.bottom() <= outer.bottom() + Slack;
}

QString findCut(const QWidget *w, const QWidget *top)
{
    const Placement p = place(w);
    if (p.needed.width() > p.given.width() + Slack)
        return QStringLiteral("does not fit: needs %1 px wide, has %2x%3")
            .arg(std::ceil(p.needed.width() - 0.01))
            .arg(p.given.width())
            .arg(p.given.height());
    // Letters may stand in a label's margin or beside a check box's text
    // space: the painter clips them only at the widget's own edges.
    const QRectF shown(w->rect());
    for (const QRectF &line : p.lines)
        if (line.top() < shown.top() - Slack || line.bottom() > shown.bottom() + Slack)
            return QStringLiteral("does not fit: its letters reach from y %1 to %2, the widget shows %3 to %4")
                .arg(std::floor(line.top()))
                .arg(std::ceil(line.bottom()))
                .arg(shown.top())
                .arg(shown.bottom());
    // Clipped by an ancestor that is smaller than the widget.
    for (const QWidget *a = w->parentWidget(); a && a != top->parentWidget(); a = a->parentWidget()) {
        const QRectF clip = inTop(a, a->rect(), top);
        for (const QRectF &line : p.lines)
            if (!within(inTop(w, line, top), clip))
                return QStringLiteral("is cut by the edge of %1").arg(describe(a));
    }
    // Covered by a sibling stacked above it.
    const QWidget *parent = w->parentWidget();
    if (!parent)
        return {};
    const QObjectList siblings = parent->children();
    for (int i = siblings.indexOf(const_cast<QWidget *>(w)) + 1; i < siblings.size(); ++i) {
        const auto *above = qobject_cast<const QWidget *>(siblings.at(i));
        if (!above || !above->isVisible() || above->isWindow())
            continue;
        for (const QRectF &cover : paintedOver(above))
            for (const QRectF &line : p.lines) {
                const QRectF overlap = inTop(w, line, top).intersected(inTop(above, cover, top));
                if (overlap.width() > 1 && overlap.height() > 1)
                    return QStringLiteral("is covered by %1").arg(describe(above));
            }
    }
    return {};
}

// The room a closed list gives its current entry's text, as the style draws
// it: the edit field less a pixel each side, and the icon with 4 px after it.
QRect comboEditField(const QComboBox *combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.currentText = combo->currentText();
    option.currentIcon = combo->itemIcon(combo->currentIndex());
    option.iconSize = combo->iconSize();
    option.subControls = QStyle::SC_All;
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
}

int comboTextWidth(const QComboBox *combo)
{
    const bool icon = !combo->itemIcon(combo->currentIndex()).isNull();
    return comboEditField(combo).width() - 2 - (icon ? combo->iconSize().width() + 4 : 0);
}

} // namespace

QString TextFit::missingGlyphs(const QString &text, const QFont &font)
{
    QString missing;
    const QFontMetrics fm(font);
    for (const uint c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (QChar::isSpace(c) || category == QChar::Other_Control || category == QChar::Other_Format)
            continue;
        if (fm.inFontUcs4(c))
            continue;
        // Not in the font itself: lay it out alone and see whether a fallback drew it.
        QTextLayout layout(QString::fromUcs4(&c, 1), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        bool drawn = false;
        for (const QGlyphRun &run : layout.glyphRuns())
            for (const quint32 glyph : run.glyphIndexes())
                drawn = drawn || glyph != 0;
        if (!drawn && !missing.contains(QString::fromUcs4(&c, 1)))
            missing += QString::fromUcs4(&c, 1);
    }
    return missing;
}

QStringList TextFit::check(QWidget *top, const QString &form, const QString &language)
{
    QStringList found;
    const auto report = [&](const QWidget *w, const QString &text, const QString &what) {
        found << QStringLiteral("form %1, widget %2, language %3: text %4 %5")
                     .arg(form, describe(w), language, quoted(text), what);
    };
    const auto glyphs = [&](const QWidget *w, const QString &text, const QFont &font) {
        const QString missing = missingGlyphs(text, font);
        if (!missing.isEmpty())
            report(w, text, QStringLiteral("has characters no installed font draws: %1").arg(quoted(missing)));
    };

    QList<QWidget *> widgets = top->findChildren<QWidget *>();
    widgets.prepend(top);
    for (const QWidget *w : widgets) {
        if (!w->isVisible() || (w != top && w->window() != top))
            continue;
        if (hasOwnText(w)) {
            const Placement p = place(w);
            const QString text = qobject_cast<const QLabel *>(w) ? plainOf(static_cast<const QLabel *>(w)) : p.text;
            const QString cut = findCut(w, top);
            if (!cut.isEmpty())
                report(w, text, cut);
            glyphs(w, text, p.font);
        } else if (const auto *combo = qobject_cast<const QComboBox *>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                glyphs(w, combo->itemText(i), combo->font());
            // The closed list shows its current entry: whole, or as the list
            // itself shortens it ("shownText").
            if (!combo->isEditable() && combo->currentIndex() >= 0) {
                const QVariant own = combo->property("shownText");
                QString text = own.isValid() ? own.toString() : combo->currentText();
                int room = comboTextWidth(combo);
                // The file dialog's folder list shortens its path itself, in
                // its middle, to the field less an icon's width and 4 px.
                if (QByteArray(typeid(*combo).name()).endsWith("QFileDialogComboBox")) {
                    room = comboEditField(combo).width() - combo->iconSize().width() - 4;
                    text = QFontMetrics(combo->font()).elidedText(text, Qt::ElideMiddle, room);
                }
                const qreal needed = QFontMetricsF(combo->font()).horizontalAdvance(text);
                if (needed > room + Slack)
                    report(w, text,
                           QStringLiteral("does not fit: the current entry needs %1 px wide, has %2")
                               .arg(std::ceil(needed - 0.01))
                               .arg(room));
            }
        } else if (const auto *edit = qobject_cast<const QLineEdit *>(w)) {
            glyphs(w, edit->placeholderText(), edit->font());
            // A hint the field paints itself while empty, 5 px from its leading edge.
            const QString hint = edit->property("hintText").toString();
            if (!hint.isEmpty() && edit->text().isEmpty()) {
                glyphs(w, hint, edit->font());
                const qreal needed = QFontMetricsF(edit->font()).horizontalAdvance(hint);
                if (needed > edit->width() - 10 + Slack)
                    report(w, hint,
                           QStringLiteral("does not fit: the hint needs %1 px wide, has %2")
                               .arg(std::ceil(needed - 0.01))
                               .arg(edit->width() - 10));
            }
        }
    }
    return found;
}

namespace
{

// A menu is known by the texts of its items: the same menu popped up from
// many widgets is checked once.
QString menuKey(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        if (action->isVisible())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts.join(QLatin1Char('|'));
}

// The name of the widget or, for a viewport, of the view around it.
QString nameOf(const QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    return QStringLiteral("(unnamed)");
}

bool sameFont(const QFont &a, const QFont &b)
{
    const QFontInfo ia(a);
    const QFontInfo ib(b);
    return ia.family() == ib.family() && ia.pixelSize() == ib.pixelSize() && ia.bold() == ib.bold();
}

} // namespace

QStringList TextFit::checkMenus(QWidget *top, const QString &form, const QString &language,
                                const std::function<void(QMenu *, const QString &)> &seen)
{
    QStringList found;
    QSet<QString> checked;
    QSet<QString> names;
    const QFont windowFont = top->font();
    const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();

    // The menu that shows now: checked once, then closed.
    const auto take = [&](QMenu *menu, QString name) {
        const QString key = menuKey(menu);
        if (!checked.contains(key)) {
            checked.insert(key);
            // Two menus of one widget (a view and its header) get two names.
            const QString base = name;
            for (int n = 2; names.contains(name); ++n)
                name = base + QStringLiteral(" %1").arg(n);
            names.insert(name);
            const auto report = [&](const QString &what) {
                found << QStringLiteral("form %1, %2, language %3: %4").arg(form, name, language, what);
            };
            for (const QAction *action : menu->actions()) {
                if (!action->isVisible() || action->isSeparator())
                    continue;
                const QString text =
                    shown(action->text()) + QLatin1Char(' ') + action->shortcut().toString(QKeySequence::NativeText);
                const QString missing = missingGlyphs(text, menu->font());
                if (!missing.isEmpty())
                    report(QStringLiteral("item %1 has characters no installed font draws: %2")
                               .arg(quoted(text), quoted(missing)));
            }
            if (menu->sizeHint().width() > screenWidth)
                report(QStringLiteral("is %1 px wide, wider than the screen").arg(menu->sizeHint().width()));
            if (!sameFont(menu->font(), windowFont))
                report(QStringLiteral("uses the font %1 %2 px, its window %3 %4 px")
                           .arg(QFontInfo(menu->font()).family())
                           .arg(QFontInfo(menu->font()).pixelSize())
                           .arg(QFontInfo(windowFont).family())
                           .arg(QFontInfo(windowFont).pixelSize()));
            if (seen)
                seen(menu, name);
        }
        menu->close();
    };

    // The menu bar's menus and their submenus, each popped up as a click on its title does.
    QList<QPair<QMenu *, QString>> barMenus;
    for (QMenuBar *bar : top->findChildren<QMenuBar *>())
        for (QAction *action : bar->actions())
            if (action->menu() && action->isVisible())
                barMenus << qMakePair(action->menu(), QStringLiteral("menu ") + (action->menu()->objectName().isEmpty()
                                                                                     ? shown(action->text())
                                                                                     : action->menu()->objectName()));
    for (int i = 0; i < barMenus.size(); ++i) {
        QMenu *menu = barMenus.at(i).first;
        for (QAction *action : menu->actions())
            if (action->menu() && action->isVisible())
                barMenus << qMakePair(action->menu(),
                                      barMenus.at(i).second + QStringLiteral(" > ") + shown(action->text()));
        menu->popup(top->mapToGlobal(QPoint(0, 0)));
        QApplication::processEvents();
        take(menu, barMenus.at(i).second);
    }

    // A right click in the middle of every visible widget. A menu that runs
    // its own loop (exec) is taken from inside it by the probe; one that is
    // only popped up is taken after the click.
    QString clicked;
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
            take(menu, clicked);
    });
    QList<QPointer<QWidget>> widgets;
    for (QWidget *w : top->findChildren<QWidget *>())
        widgets << w;
    for (const QPointer<QWidget> &w : qAsConst(widgets)) {
        if (!w || !w->isVisible() || w->window() != top || w->contextMenuPolicy() == Qt::NoContextMenu ||
            w->contextMenuPolicy() == Qt::PreventContextMenu)
            continue;
        clicked = QStringLiteral("context menu of ") + nameOf(w);
        const QPoint at = w->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
        probe.start();
        QApplication::sendEvent(w, &event);
        probe.stop();
        QApplication::processEvents();
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
            take(menu, clicked);
    }
    return found;
}
