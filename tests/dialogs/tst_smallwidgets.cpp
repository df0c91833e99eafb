/*
 * Tests small widgets through real windows, synthetic input and grabbed images: a line edit's
 * hint, labels and message boxes that shorten long text, stale hover highlights, a button that
 * hides its caption, and a waiting dialog. Painting is judged by the pixels of one exact grey, and
 * shortened text mostly by font metrics and by which parts survive, since both depend on the
 * platform's font. The helpers at the top find those pixels, count events and supply a
 * translation. Much of what is checked passes through the event loop, so waiting for the window,
 * draining the queue and only then counting is an order the tests rely on.
 */
#include "ElidingLabel.h"
#include "PleaseWaitDialog.h"
#include "PushButton.h"
#include "ToolButtonHover.h"
#include "ZORLineEdit.h"
#include "ZORMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <climits>

namespace
{

// Where the pixels of exactly the hint's colour are in a widget's rendering.
struct GreyPixels {
    // With no matching pixel the edges keep these impossible values, left and top at INT_MAX,
    // right and bottom at -1. Check count before using them.
    int count = 0;
    int left = INT_MAX;
    int top = INT_MAX;
    int right = -1;
    int bottom = -1;
};

// Scans the whole image and widens the box around the matches. Only exact grey counts, so blended
// edge pixels of smoothed letters are left out, and two renderings of the same text in the same
// font give the same count.
GreyPixels greyPixels(const QImage &rendering)
{
    // One fixed opaque format, so that pixel() and QColor::rgb() both carry full alpha and can be
    // compared as plain numbers.
    const QImage image = rendering.convertToFormat(QImage::Format_RGB32);
    const QRgb grey = QColor(Qt::gray).rgb();
    GreyPixels found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == grey) {
                ++found.count;
                found.left = qMin(found.left, x);
                found.top = qMin(found.top, y);
                found.right = qMax(found.right, x);
                found.bottom = qMax(found.bottom, y);
            }
        }
    }
    return found;
}

GreyPixels greyPixels(QWidget *w)
{
    // grab() makes the widget paint itself there and then, so the result reflects its current
    // settings even when no repaint was due.
    return greyPixels(w->grab().toImage());
}

// The same text drawn in grey with its box at the origin: where its ink starts inside the box.
GreyPixels inkAtOrigin(const QString &text, const QFont &font)
{
    QImage image(300, 80, QImage::Format_RGB32);
    // A new QImage holds undefined pixels; without the fill, stray grey could be counted.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(Qt::gray));
    painter.drawText(QRectF(image.rect()), text, QTextOption());
    // The painter has to let go of the image before it is read.
    painter.end();
    return greyPixels(image);
}

// Counts the events of one type a widget receives and keeps the last tool-tip request.
class EventCounter : public QObject
{
public:
    // The filter only observes: it sees an event before the widget does and lets it through. The
    // counter does not own the widget, and its filter ends with the counter.
    EventCounter(QWidget *w, QEvent::Type type) : type(type) { w->installEventFilter(this); }

    int count = 0;
    QPoint pos;
    QPoint globalPos;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == type) {
            ++count;
            // Only help events carry these positions; for paint events the cast gives null and
            // both points stay as they were.
            if (auto *help = dynamic_cast<QHelpEvent *>(e)) {
                pos = help->pos();
                globalPos = help->globalPos();
            }
        }
        return false;
    }

private:
    QEvent::Type type;
};

class TitleTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // One text of one context is translated. The null string returned for the rest makes Qt
        // fall back to the source text.
        if (qstrcmp(context, "PleaseWaitDialog") == 0 && qstrcmp(sourceText, "Dialog") == 0)
            return QStringLiteral("Bitte warten");
        return QString();
    }
    // A QTranslator that has loaded nothing reports itself as empty, and installTranslator() then
    // returns false and announces no language change.
    bool isEmpty() const override { return false; }
};

// Delivers synchronously, so the effect can be checked on the next line. The event carries a type
// and nothing more, which suffices for Enter and Leave as long as the handler reads no position
// from it.
void sendPlain(QWidget *w, QEvent::Type type)
{
    QEvent e(type);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

class TstSmallWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // No blinking cursor: paints happen only when something asks for one.
        QApplication::setCursorFlashTime(0);
    }

    void lineEditHintShowsOnlyWhileEmpty()
    {
        ZORLineEdit field(nullptr);
        field.setFixedSize(200, 31);
        QFont font = field.font();
        font.setPointSize(14);
        field.setFont(font);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        // Shows that frame and background contain none of this grey, so the pixels counted later
        // belong to the hint.
        QCOMPARE(greyPixels(&field).count, 0);

        field.setHintText(QStringLiteral("HEFT"));
        const GreyPixels hint = greyPixels(&field);
        QVERIFY(hint.count > 0);
        const GreyPixels ink = inkAtOrigin(QStringLiteral("HEFT"), font);
        QVERIFY(ink.count > 0);
        // The same number of pixels as the reference means that the hint is drawn whole and in the
        // field's own font.
        QCOMPARE(hint.count, ink.count);
        QCOMPARE(hint.left, 5 + ink.left);
        // Integer division: 31 / 2 is 15, so the hint's box starts at y = 8.
        QCOMPARE(hint.top, 31 / 2 - 7 + ink.top);

        QTest::keyClick(&field, Qt::Key_X);
        QCOMPARE(field.text(), QStringLiteral("x"));
        QCOMPARE(greyPixels(&field).count, 0);
        QTest::keyClick(&field, Qt::Key_Backspace);
        QVERIFY(field.text().isEmpty());
        // Deleting the last character must bring the hint back to the same place, not merely make
        // it visible again.
        const GreyPixels again = greyPixels(&field);
        QCOMPARE(again.count, hint.count);
        QCOMPARE(again.left, hint.left);
        QCOMPARE(again.top, hint.top);
    }

    // Right to left, the hint stands at the right edge, whole, in the middle
    // of a field too low for the script's letters at the left-to-right place.
    void lineEditHintRightToLeft()
    {
        ZORLineEdit field(nullptr);
        field.setLayoutDirection(Qt::RightToLeft);
        field.setFixedSize(150, 20);
        field.setHintText(QStringLiteral(" بحث..."));
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        const GreyPixels hint = greyPixels(&field);
        QVERIFY(hint.count > 0);
        // In a field 150 wide the last grey column must lie from 136 to 145: close to the right
        // edge, but clear of the frame.
        QVERIFY2(hint.right <= 150 - 5 && hint.right > 150 - 15, qPrintable(QString::number(hint.right)));
        QVERIFY(hint.left > 75);
        // The first and last of the 20 pixel rows must be free of grey; ink there would mean
        // letters cut off at the top or bottom.
        QVERIFY(hint.top > 0 && hint.bottom < 19);
        // What is typed starts there too, a password's dots included.
        QVERIFY(field.alignment() & Qt::AlignRight);
        // The alignment has to follow a change of direction in both ways, not just be set once.
        field.setLayoutDirection(Qt::LeftToRight);
        QVERIFY(field.alignment() & Qt::AlignLeft);
    }

    // A tool-bar button that opened another window keeps no hover highlight
    // once its window is active again with the pointer elsewhere. On some
    // desktops the Leave never arrives while the other window has the pointer;
    // the button is left as such a missed Leave leaves it.
    void toolButtonDropsStaleHover()
    {
        QWidget window;
        auto *bar = new QToolBar(&window);
        QAction *action = bar->addAction(QStringLiteral("Password Manager"));
        window.resize(400, 200);
        // Watches the window rather than the button, and is set up before the window is first
        // shown and activated.
        ToolButtonHover::watch(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action));
        QVERIFY(button);

        QDialog other;
        // Activates the other window and then returns. The return is the moment at which the
        // highlight is compared with where the pointer really is, so the pointer must be placed
        // before this runs.
        const auto visitOther = [&] {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            other.close();
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
        };
        // The far corner of the 400 x 200 window, away from the button. The attribute is then
        // forced on, which gives a highlight without a pointer.
        QCursor::setPos(window.mapToGlobal(QPoint(390, 190)));
        button->setAttribute(Qt::WA_UnderMouse, true);
        visitOther();
        QVERIFY(!button->underMouse());

        // With the pointer still on it, it stays highlighted.
        QCursor::setPos(button->mapToGlobal(button->rect().center()));
        button->setAttribute(Qt::WA_UnderMouse, true);
        visitOther();
        QVERIFY(button->underMouse());
    }

    // A label of changing text follows its width: whole when there is room,
    // else its name shortened in the middle and the rest of the line whole.
    void elidingLabelFollowsItsWidth()
    {
        const QString name = QStringLiteral("Quarterly report of the northern region, final version");
        const QString text = name + QStringLiteral(", Vault Protection: AES256\nSize: 2.00 GB (123,456 items)");
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *label = new ElidingLabel(&window);
        layout->addWidget(label);
        // The range covers the name alone, so the protection text and the second line are not
        // available for shortening.
        label->setElidedText(text, 0, name.size());
        window.resize(1600, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The text depends on the width the layout assigns, which may arrive only through the
        // event loop; hence the retrying checks after each resize.
        QTRY_COMPARE(label->text(), text);
        QVERIFY(label->toolTip().isEmpty());
        // Its room asked for is the whole text's; less is fine.
        QVERIFY(label->sizeHint().width() >= label->fontMetrics().horizontalAdvance(text.section('\n', 0, 0)));
        QVERIFY(label->sizeHint().width() <= label->fontMetrics().horizontalAdvance(text.section('\n', 0, 0)) + 2);
        // A small minimum is what lets the layout make the label narrower than its text; otherwise
        // the window could not shrink and nothing would be shortened.
        QVERIFY(label->minimumSizeHint().width() < 100);

        window.resize(360, 80);
        QTRY_VERIFY(label->text() != text);
        const QStringList lines = label->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.at(0).endsWith(QStringLiteral(", Vault Protection: AES256")));
        QVERIFY(lines.at(0).contains(QChar(0x2026)));
        QVERIFY(lines.at(0).startsWith(name.left(3)));
        QCOMPARE(lines.at(1), QStringLiteral("Size: 2.00 GB (123,456 items)"));
        // Each line is measured by itself, since the width of a text with line breaks is that of
        // its widest line.
        for (const QString &line : lines)
            QVERIFY(label->fontMetrics().horizontalAdvance(line) <= label->contentsRect().width());
        QCOMPARE(label->toolTip(), text);
        QCOMPARE(label->fullText(), text);

        window.resize(1600, 80);
        QTRY_COMPARE(label->text(), text);
        // A plain setText() shows its own text from then on.
        label->setText(QStringLiteral("kept"));
        window.resize(300, 80);
        // Waits until the layout has applied the new width. Checking the text earlier would prove
        // nothing about what a resize does to it.
        QTRY_COMPARE(label->width(), 300 - layout->contentsMargins().left() - layout->contentsMargins().right());
        QCOMPARE(label->text(), QStringLiteral("kept"));
        QCOMPARE(label->fullText(), QStringLiteral("kept"));
    }

    // A label given just the room it asks for, beside a stretch as in the
    // status bar, shows its text whole in either direction: the room asked
    // for is measured as exactly as the fit that may shorten it.
    void elidingLabelWholeInItsOwnRoom_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("en") << QStringLiteral("USB Flash Drive, Vault Protection: AES128\nSize: 0 Bytes / 251.97 GB "
                                              "(0.00 % used) (0 items)")
                            << false;
        QTest::newRow("de") << QStringLiteral("USB-Flash-Laufwerk, Tresorschutz: AES128\nGröße: 0 Bytes / 251,97 GB "
                                              "(0,00 % belegt) (0 Elemente)")
                            << false;
        QTest::newRow("ar") << QStringLiteral("USB-Flash-Laufwerk، حماية الخزنة: AES128\nالحجم: ٠ بايت / ٢٥١٫٩٧ "
                                              "غيغابايت (٠٫٠٠% مستخدم) (٠ عنصر)")
                            << true;
    }
    void elidingLabelWholeInItsOwnRoom()
    {
        QFETCH(QString, text);
        QFETCH(bool, rightToLeft);
        QWidget window;
        window.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        auto *layout = new QHBoxLayout(&window);
        auto *label = new ElidingLabel(&window);
        layout->addWidget(label);
        // The stretch takes the spare width, which leaves the label exactly its size hint.
        layout->addStretch(1);
        label->setElidedText(text);
        window.resize(1200, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Establishes the case under test. If the hint were even one pixel short of what the fit
        // measures, the label would shorten its own text in the room it had asked for.
        QCOMPARE(label->width(), label->sizeHint().width());
        QCOMPARE(label->text(), text);
        QVERIFY(label->toolTip().isEmpty());
    }

    // A path kept in its own order inside right-to-left text is shortened
    // within its isolate marks, which stay around what is left of it.
    void elidePathInsideIsolate()
    {
        const QString path = QStringLiteral("/home/user/Documents/Projects/2026/Northern-region/report.pdf");
        const QFontMetrics metrics(QApplication::font());
        // Half the full width forces a cut whatever the font.
        const int width = metrics.horizontalAdvance(path) / 2;
        // U+2066 opens a left-to-right isolate and U+2069 closes it. Losing either one to the cut
        // would let the surrounding right-to-left text reorder the path, so both must survive
        // along with the file name.
        const QString shown = ElidingLabel::elidePath(QChar(0x2066) + path + QChar(0x2069), metrics, width);
        QVERIFY2(shown.startsWith(QChar(0x2066)), qPrintable(shown));
        QVERIFY2(shown.endsWith(QStringLiteral("/report.pdf") + QChar(0x2069)), qPrintable(shown));
        QVERIFY(shown.contains(QChar(0x2026)));
        QVERIFY(metrics.horizontalAdvance(shown) <= width);
    }

    // A path too wide for its room gives way by whole folders from its
    // middle; the file's own name is never cut, whatever its script, and a
    // name wider than the room comes back whole for the lines to wrap.
    void elidePathCutsWholeFolders_data()
    {
        QTest::addColumn<QString>("path");
        // Exactly what is shown, when it is known; else only its form is checked.
        QTest::addColumn<QString>("expected");
        // One folder of 300 letters is wider than the room by itself, so dropping just that one
        // makes the rest fit and the result is known exactly.
        const QString deep = QStringLiteral("/home/user/") + QString(300, QLatin1Char('m'));
        QTest::newRow("long middle folder")
            << deep + QStringLiteral("/Projects/report.pdf") << QStringLiteral("/home/user/…/Projects/report.pdf");
        // Grows by folders named after the current length: "/data" has 5 characters, so "/folder
        // 5" follows, then "/folder 14". The names all differ, so a folder kept from the wrong
        // place cannot pass as the right one.
        QString long4000 = QStringLiteral("/data");
        while (long4000.size() < 4000)
            long4000 += QStringLiteral("/folder %1").arg(long4000.size());
        QTest::newRow("4 000 characters") << long4000 + QStringLiteral("/2026 report.pdf") << QString();
        QTest::newRow("Arabic") << QStringLiteral("/home/user/المستندات/التقارير/السنوية/الربع الأخير/المنطقة "
                                                  "الشمالية/النسخة النهائية/تقرير الربع.pdf")
                                << QString();
        QTest::newRow("Chinese") << QStringLiteral("/home/user/文档/项目资料/二零二六年/北部地区/季度报告/最终版本/"
                                                   "季度报告最终版.docx")
                                 << QString();
        QTest::newRow("Japanese") << QStringLiteral("/home/user/ドキュメント/プロジェクト/二〇二六年/北部地域/"
                                                    "四半期報告/最終版/四半期報告書.txt")
                                  << QString();
        QTest::newRow("Windows separators")
            << QStringLiteral("C:\\Users\\user\\Documents\\Projects\\2026\\Northern-region\\Quarterly\\Final\\"
                              "report.pdf")
            << QString();
        // Not even "…/" and the name fit here. All folders go, the name stays whole, and the
        // result is allowed to be too wide.
        QTest::newRow("name wider than the room")
            << QStringLiteral("/home/user/Documents/") + QString(251, QLatin1Char('x')) + QStringLiteral(".pdf")
            << QStringLiteral("…/") + QString(251, QLatin1Char('x')) + QStringLiteral(".pdf");
        // Without a separator there is no folder to drop, so the text comes back unchanged and
        // without an ellipsis.
        QTest::newRow("a name alone") << QString(300, QLatin1Char('y')) + QStringLiteral(".txt")
                                      << QString(300, QLatin1Char('y')) + QStringLiteral(".txt");
    }
    void elidePathCutsWholeFolders()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        const QFontMetrics metrics(QApplication::font());
        const int width = 300;
        const QString shown = ElidingLabel::elidePath(path, metrics, width);
        if (!expected.isEmpty())
            QCOMPARE(shown, expected);
        const auto separator = [](QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); };
        // Walks back from the end to the last separator of either kind. Afterwards nameFrom is
        // where the file name starts, or 0 when the path is a name alone.
        int nameFrom = int(path.size());
        while (nameFrom > 0 && !separator(path.at(nameFrom - 1)))
            --nameFrom;
        const QString name = path.mid(nameFrom);
        QVERIFY2(shown.endsWith(name), qPrintable(shown));
        // The width is demanded only when the shortest possible form would fit; a wider name may
        // exceed it.
        if (metrics.horizontalAdvance(QStringLiteral("…/") + name) <= width)
            QVERIFY2(metrics.horizontalAdvance(shown) <= width, qPrintable(shown));
        if (nameFrom == 0)
            return;
        // What is left are the first folders, whole, and the last ones, whole.
        const int cut = int(shown.indexOf(QChar(0x2026)));
        QVERIFY2(cut >= 0, qPrintable(shown));
        const QString head = shown.left(cut);
        const QString tail = shown.mid(cut + 1);
        QVERIFY2(head.isEmpty() || (separator(head.back()) && path.startsWith(head)), qPrintable(shown));
        QVERIFY2(!tail.isEmpty() && separator(tail.front()) && path.endsWith(tail), qPrintable(shown));
        // Something must really be gone: an ellipsis put in without removing a folder would pass
        // the checks above.
        QVERIFY(head.size() + tail.size() < path.size());
    }

    // A message box shows a path too wide for it shortened by its folders,
    // a path in brackets as one word whatever blanks it holds, a name never
    // cut; the whole text is the tool tip.
    void messageBoxShortensLongWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("kept");
        const QString folders = QStringLiteral("/home/user/Documents/Projects/2026/Northern-region/Quarterly/Final/");
        QTest::newRow("path") << folders + "report.pdf"
                              << "/report.pdf";
        QTest::newRow("right to left") << folders + QStringLiteral("تقرير.pdf") << QStringLiteral("/تقرير.pdf");
        QTest::newRow("emoji") << folders + QStringLiteral("😀🔒.jpg") << QStringLiteral("/😀🔒.jpg");
        // Splitting this text at blanks would give several short words, none of them recognisable
        // as the path; the brackets are what hold it together.
        QTest::newRow("blanks") << QStringLiteral("/home/user/My Documents/Projects of 2026/Northern region/Quarterly "
                                                  "reports/Final version/the report.pdf")
                                << QStringLiteral("/the report.pdf");
        // A name alone is shown whole: the box wraps it.
        QTest::newRow("255 characters") << QString(251, QLatin1Char('x')) + QStringLiteral(".pdf") << QString();
    }
    void messageBoxShortensLongWords()
    {
        QFETCH(QString, word);
        QFETCH(QString, kept);
        const QString text = QStringLiteral("Selected files are extracted to: [") + word + QStringLiteral("]");
        ZORMessageBox box(QMessageBox::Information, QStringLiteral("Title"), text);
        // The name QMessageBox gives its own text label. The tool tip is set on that label, not on
        // the box.
        auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        const QString shown = box.text();
        // An empty `kept` marks a word that must not be shortened, so the box shows the full text
        // and needs no tool tip.
        if (kept.isEmpty()) {
            QCOMPARE(shown, text);
            QVERIFY(label->toolTip().isEmpty());
            return;
        }
        QVERIFY(shown.startsWith(QStringLiteral("Selected files are extracted to: [")));
        QVERIFY2(shown.endsWith(kept + QStringLiteral("]")), qPrintable(shown));
        QVERIFY(shown.contains(QChar(0x2026)));
        // From the bracket on, so the width limit applies to the path with its brackets and not to
        // the sentence before it.
        const QString shortened = shown.mid(shown.indexOf(QLatin1Char('[')));
        QVERIFY(box.fontMetrics().horizontalAdvance(shortened) <= 400);
        QCOMPARE(label->toolTip(), text);

        // Short words, and rich text, stay as they are.
        ZORMessageBox plain(QMessageBox::Information, QStringLiteral("Title"), QStringLiteral("Done: [/tmp/a.txt]"));
        QCOMPARE(plain.text(), QStringLiteral("Done: [/tmp/a.txt]"));
        // Cutting inside markup could break a tag, so rich text passes through even with a path
        // that would be shortened in plain text.
        const QString rich = QStringLiteral("<p>") + word + QStringLiteral("</p>");
        ZORMessageBox html(QMessageBox::Information, QStringLiteral("Title"), rich);
        QCOMPARE(html.text(), rich);
    }

    // The setters only store their values; the next paint applies them. A caller that needs the
    // change on screen at once has to ask for an update itself, and a setter that began to repaint
    // would fail the zero count below.
    void lineEditSettingsWaitForThePaint()
    {
        ZORLineEdit field(nullptr);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        // Flushes the paints caused by showing the field, so that the counter starts from a quiet
        // widget.
        QCoreApplication::processEvents();
        EventCounter paints(&field, QEvent::Paint);

        field.setHintText(QStringLiteral("Search"));
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 0);
        field.update();
        QTRY_VERIFY(paints.count > 0);
        QVERIFY(greyPixels(&field).count > 0);

        QVERIFY(field.testAttribute(Qt::WA_MacShowFocusRect));
        field.setSelectionSquare(false);
        // grab() runs the paint code, and that is where the attribute is brought in line with the
        // setting.
        field.grab();
        QVERIFY(!field.testAttribute(Qt::WA_MacShowFocusRect));
        field.setSelectionSquare(true);
        field.grab();
        QVERIFY(field.testAttribute(Qt::WA_MacShowFocusRect));
    }

    void lineEditFocusAsksForToolTip_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("keyboard") << true;
        QTest::newRow("mouse") << false;
    }

    void lineEditFocusAsksForToolTip()
    {
        QFETCH(bool, byKeyboard);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *first = new QLineEdit(&window);
        auto *field = new ZORLineEdit(&window);
        field->setToolTip(QStringLiteral("tip"));
        layout->addWidget(first);
        layout->addWidget(field);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Focus has to start elsewhere, or neither Tab nor the click would give the field a new
        // focus event.
        first->setFocus();
        QTRY_VERIFY(first->hasFocus());
        // Puts the pointer at a known place and lets any events from the move pass before counting
        // begins.
        QCursor::setPos(QPoint(123, 45));
        QCoreApplication::processEvents();
        EventCounter toolTips(field, QEvent::ToolTip);

        if (byKeyboard)
            QTest::keyClick(first, Qt::Key_Tab);
        else
            QTest::mouseClick(field, Qt::LeftButton);
        QVERIFY(field->hasFocus());
        // The request is queued, not sent from within the focus handling, so nothing may have
        // arrived before the event loop runs.
        QCOMPARE(toolTips.count, 0);

        QCoreApplication::processEvents();
        QCOMPARE(toolTips.count, 1);
        // The request carries the field's position in its parent, not a point inside the field,
        // while the global position is the pointer's, even when focus came by keyboard.
        QCOMPARE(toolTips.pos, field->pos());
        QCOMPARE(toolTips.globalPos, QCursor::pos());
        QCOMPARE(QToolTip::text(), QStringLiteral("tip"));
        // The tool tip is shared by the whole application; left open, it would carry over into the
        // next row.
        QToolTip::hideText();
    }

    void pushButtonHidesCaptionUnderPointer()
    {
        PushButton key(QStringLiteral("a"), nullptr);
        sendPlain(&key, QEvent::Enter);
        QVERIFY(key.text().isEmpty());
        // A second Enter finds no caption to take and must not lose the one kept.
        sendPlain(&key, QEvent::Enter);
        sendPlain(&key, QEvent::Leave);
        QCOMPARE(key.text(), QStringLiteral("a"));

        PushButton blank(QString(), nullptr);
        // An empty caption is a valid one: there is nothing to hide on Enter, and Leave must not
        // put anything in its place.
        sendPlain(&blank, QEvent::Enter);
        sendPlain(&blank, QEvent::Leave);
        QVERIFY(blank.text().isEmpty());
    }

    void pushButtonClickSeesCaption_data()
    {
        QTest::addColumn<int>("how");
        // 0 selects the mouse; other values are the key to press.
        QTest::newRow("mouse") << 0;
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("return") << int(Qt::Key_Return);
    }

    void pushButtonClickSeesCaption()
    {
        QFETCH(int, how);
        PushButton key(QStringLiteral("a"), nullptr);
        key.setAutoDefault(true); // lets Return click it, as in a dialog
        QStringList seen;
        // Reads the caption from inside the handler, as a slot that types the key's letter would.
        // The pointer is over the button and the caption hidden, so it must be back by the time
        // clicked() is emitted.
        QObject::connect(&key, &QAbstractButton::clicked, &key, [&] { seen << key.text(); });

        sendPlain(&key, QEvent::Enter);
        if (how == 0)
            QTest::mouseClick(&key, Qt::LeftButton);
        else
            QTest::keyClick(&key, Qt::Key(how));
        QCOMPARE(seen, QStringList(QStringLiteral("a")));
        // The click must not upset the stored caption: Leave still ends with "a".
        sendPlain(&key, QEvent::Leave);
        QCOMPARE(key.text(), QStringLiteral("a"));
    }

    void pleaseWaitDialogForm()
    {
        PleaseWaitDialog dlg(nullptr);
        QCOMPARE(dlg.objectName(), QStringLiteral("PleaseWaitDialog"));
        QCOMPARE(dlg.size(), QSize(478, 84));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Dialog"));
        auto *label = dlg.findChild<QLabel *>(QStringLiteral("label"));
        QVERIFY(label);
        QCOMPARE(label->geometry(), QRect(10, 0, 461, 82));
        QVERIFY(label->wordWrap());
        QCOMPARE(label->font().pointSize(), 12);
        // The label holds markup, so its wording is compared after a QTextDocument has turned it
        // into plain text. Only the beginning is fixed.
        QVERIFY(Qt::mightBeRichText(label->text()));
        QTextDocument doc;
        doc.setHtml(label->text());
        QVERIFY(doc.toPlainText().startsWith(
            QStringLiteral("Please wait for backup completion before exiting or ejecting your flash drive.")));

        // The dialog offers no button to press, derives directly from QDialog and has no
        // userAction() signal, so code that shows it cannot wait for an answer from the user.
        QVERIFY(dlg.findChildren<QAbstractButton *>().isEmpty());
        QCOMPARE(dlg.metaObject()->superClass(), &QDialog::staticMetaObject);
        QCOMPARE(dlg.metaObject()->indexOfSignal("userAction()"), -1);
    }

    void pleaseWaitDialogFollowsLanguage()
    {
        PleaseWaitDialog dlg(nullptr);
        TitleTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // QApplication passes the language change on to its windows through posted events, so the
        // title changes a little later; removing the translator takes the same way back.
        QTRY_COMPARE(dlg.windowTitle(), QStringLiteral("Bitte warten"));
        QVERIFY(QCoreApplication::removeTranslator(&translator));
        QTRY_COMPARE(dlg.windowTitle(), QStringLiteral("Dialog"));
    }
};

// Supplies a main() with a QApplication, which the widgets need. The moc output follows because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstSmallWidgets)
#include "tst_smallwidgets.moc"
