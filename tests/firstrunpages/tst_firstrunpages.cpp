/*
 * Builds the three first-run dialogs and checks their looks, texts, mirroring and the ways they
 * end. Widgets are reached by object name, so the names in the forms are part of what is tested.
 * Most tests build pages directly; one goes through MainWindow, with a driver answering the modal
 * dialogs it opens. The layout direction belongs to the whole application, so tests that switch it
 * to right to left set it back before their first check can fail and return.
 */
#include "MainWindow.h"
#include "FormMirror.h"
#include "MapTranslator.h"
#include "ModalDriver.h"
#include "StartUpEnvironment.h"
#include "VennoxRegisterDialog.h"
#include "vennox_eula.h"
#include "vennox_howto.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using PageFactory = std::function<QDialog *()>;
// Lets a factory travel through the test data table, which stores its cells by meta type. It has
// to stand at global scope and before the first addColumn or QFETCH of this type.
Q_DECLARE_METATYPE(PageFactory)

namespace
{

// A click on the box's indicator (its far right is not part of the button).
void tick(QCheckBox *box)
{
    // Six pixels from the left edge at half height: on a box 24 high that is the point (6, 12).
    // This meets the indicator only on a left-to-right page, since right to left it sits at the
    // other end.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

QImage imageOf(const QLabel *label)
{
    // The argument picks the overload that returns the pixmap itself instead of a pointer to it.
    return label->pixmap(Qt::ReturnByValue).toImage();
}

QImage resource(const char *path)
{
    return QImage(QString::fromLatin1(path)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Compares pixel by pixel. Both sides are first brought to one format, because QImage equality is
// also false when just the formats differ, and a pixmap need not keep the format of the file it
// came from.
bool showsImage(const QLabel *label, const char *path)
{
    return imageOf(label).convertToFormat(QImage::Format_ARGB32_Premultiplied) == resource(path);
}

} // namespace

// The welcome, agreement and tips pages of the first run.
class TstFirstRunPages : public QObject
{
    Q_OBJECT

private:
    // Rows shared by the data functions that run on all three pages. They hold factories, not
    // dialogs, so a page is built while its test runs and a test can ask for a second, fresh one.
    // The caller owns what a factory returns. Being no slot, this function is not run as a test.
    static void addPages()
    {
        QTest::addColumn<PageFactory>("make");
        QTest::newRow("welcome") << PageFactory([] { return new VennoxRegisterDialog(nullptr); });
        QTest::newRow("agreement") << PageFactory([] { return new vennox_eula(nullptr); });
        QTest::newRow("tips") << PageFactory([] { return new vennox_howto(nullptr); });
    }

private slots:
    // Walks its own table instead of using a data function, so the first failed check ends the
    // test for the remaining pages too. The page's name goes into the QVERIFY2 messages to tell
    // which page failed.
    void forms()
    {
        struct Row {
            PageFactory make;
            const char *name;
            QSize size;
            const char *heading;
            const char *icon;
            const char *nextImage;
        };
        // The agreement is the one page that starts with the gray picture behind Next: its box
        // begins unticked, and agreementGate shows the picture changing with it.
        const Row rows[] = {
            {[] { return new VennoxRegisterDialog(nullptr); }, "VennoxRegisterDialog", QSize(787, 328), "Welcome",
             ":/res/folder_lock.png", ":/res/greenballon2.png"},
            {[] { return new vennox_eula(nullptr); }, "vennox_eula", QSize(787, 378), "End Users License Agreement",
             ":/res/contract.png", ":/res/grayballon.png"},
            {[] { return new vennox_howto(nullptr); }, "vennox_howto", QSize(680, 390), "Data Protection",
             ":/res/folder_lock.png", ":/res/greenballon2.png"},
        };
        // Qt itself adds the system-menu hint to a customised title bar with buttons.
        const Qt::WindowFlags flags = Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                                      Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
        for (const Row &row : rows) {
            std::unique_ptr<QDialog> page(row.make());
            const QByteArray where = row.name;
            QCOMPARE(page->objectName(), QString::fromLatin1(row.name));
            // Equal minimum and maximum fix the size, so the page cannot be resized even though
            // its title bar flags include the maximize hint.
            QCOMPARE(page->minimumSize(), row.size);
            QCOMPARE(page->maximumSize(), row.size);
            // Compared as whole numbers, so an extra flag fails as surely as a missing one.
            QCOMPARE(int(page->windowFlags()), int(flags));
            QVERIFY2(page->windowTitle().isEmpty(), where);
            QCOMPARE(page->findChild<QLabel *>("label_4")->text(), QString::fromLatin1(row.heading));
            QVERIFY2(showsImage(page->findChild<QLabel *>("label_6"), row.icon), where);
            QVERIFY2(showsImage(page->findChild<QLabel *>("label"), ":/res/tw_logo_vennox.png"), where);
            auto *background = page->findChild<QLabel *>("btnBackground");
            auto *next = page->findChild<QPushButton *>("btnNext");
            QVERIFY2(showsImage(background, row.nextImage), where);
            // Picture and button need to share just their corner: on the welcome page the button
            // is 130 by 40, while the picture file measures 118 by 32.
            QCOMPARE(next->geometry().topLeft(), background->geometry().topLeft());
            QCOMPARE(next->text(), QStringLiteral("Next"));
            // The image lies under everything, so Next takes the clicks.
            QCOMPARE(page->children().indexOf(background), 0);
            QCOMPARE(page->findChild<QFrame *>("frame")->height(), 44);
        }
        // An image that fails to load has size 0 by 0, so these lines also prove that the
        // resources are built in. The green and gray pictures must be equally large, as one
        // replaces the other on the same label.
        QCOMPARE(QImage(":/res/top_bar.png").height(), 42);
        QCOMPARE(QImage(":/res/greenballon2.png").size(), QSize(118, 32));
        QCOMPARE(QImage(":/res/grayballon.png").size(), QSize(118, 32));
        QCOMPARE(QImage(":/res/safe_into_64.png").size(), QSize(64, 64));
    }

    // Each page's texts come from its own context.
    // Right to left, every page is mirrored: each widget that no layout places
    // lies at parent width - x - width.
    void mirroredRightToLeft_data()
    {
        // The rectangles are left-to-right positions within the widget's parent. In a parent 787
        // wide, Next at x 630 with width 130 must move to 787 - 630 - 130 = 27, while the 64 wide
        // picture at the same x must move to 93.
        QTest::addColumn<PageFactory>("make");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("leftToRight");
        QTest::newRow("welcome Next") << PageFactory([] { return new VennoxRegisterDialog(nullptr); }) << "btnNext"
                                      << QRect(630, 266, 130, 40);
        QTest::newRow("welcome picture") << PageFactory([] { return new VennoxRegisterDialog(nullptr); })
                                         << "label_17" << QRect(630, 150, 64, 64);
        QTest::newRow("agreement box") << PageFactory([] { return new vennox_eula(nullptr); }) << "checkBox"
                                       << QRect(30, 328, 571, 24);
        QTest::newRow("tips arrow") << PageFactory([] { return new vennox_howto(nullptr); }) << "iconArrow1"
                                    << QRect(30, 105, 32, 32);
    }

    void mirroredRightToLeft()
    {
        QFETCH(PageFactory, make);
        QFETCH(QString, name);
        QFETCH(QRect, leftToRight);
        // The direction is right to left just while the page is constructed. The geometry is read
        // after the reset and without showing the page, so mirroring has to be finished by the
        // constructor and has to outlast the change back.
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        std::unique_ptr<QDialog> page(make());
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        auto *w = page->findChild<QWidget *>(name);
        // Stops here on a wrong name, before the next line uses the widget's parent.
        QVERIFY(w);
        const int width = w->parentWidget()->width();
        QCOMPARE(w->geometry(), QRect(width - leftToRight.x() - leftToRight.width(), leftToRight.y(),
                                      leftToRight.width(), leftToRight.height()));
        // Left to right nothing moves.
        std::unique_ptr<QDialog> plain(make());
        QCOMPARE(plain->findChild<QWidget *>(name)->geometry(), leftToRight);
    }

    // Right to left, the tips page's arrows point the other way, to their texts.
    void tipsArrowsTurn()
    {
        // Builds one page in each direction and compares their pictures label by label.
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        vennox_howto mirrored(nullptr);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        vennox_howto plain(nullptr);
        // Gives a null image when the label is not found, which the check on the plain page then
        // reports by name.
        const auto image = [](const QWidget *page, const char *name) {
            const auto *label = page->findChild<QLabel *>(QLatin1String(name));
            return label ? label->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32)
                         : QImage();
        };
        for (const char *name : {"iconArrow1", "iconArrow1_2", "iconArrow1_4", "iconArrow1_5", "label_12"}) {
            const QImage drawn = image(&plain, name);
            // The arrow must differ from its own mirror image. With a symmetric picture the next
            // comparison would pass even if nothing had been turned.
            QVERIFY2(!drawn.isNull() && drawn != drawn.mirrored(true, false), name);
            QCOMPARE(image(&mirrored, name), drawn.mirrored(true, false));
        }
    }

    // A path or a date inside a right-to-left sentence is drawn in its own
    // left-to-right order: each of its characters lies right of the one before,
    // and all of it between the sentence's parts before and after it.
    void ownOrderInRightToLeftText_data()
    {
        // Slashes, blanks and colons have no strong direction of their own and take it from their
        // surroundings. The folder row ends in such a character: without protection its slash
        // would jump to the left of the word.
        QTest::addColumn<QString>("inserted");
        QTest::newRow("path") << "/home/user/My Files/a.txt";
        QTest::newRow("folder") << "backup/";
        QTest::newRow("date") << "12 Dec 2026 21:15:35";
        QTest::newRow("short date") << "12/13/26 9:15 PM";
    }

    void ownOrderInRightToLeftText()
    {
        QFETCH(QString, inserted);
        // Left to right, the text must come back unchanged. The result depends on the
        // application's direction at the moment of the call, which is why the second call is
        // wrapped in a switch.
        QCOMPARE(FormMirror::ownOrder(inserted), inserted);

        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const QString wrapped = FormMirror::ownOrder(inserted);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        const QString before = QStringLiteral("\u062A\u0645 \u0627\u0644\u062D\u0641\u0638 [");
        const QString after = QStringLiteral("] (42%)");
        const QString text = before + wrapped + after;

        // The direction is set explicitly instead of being guessed from the text. Just one line is
        // created, so its width of 2000 has to be ample: characters wrapped past it could not be
        // measured.
        QTextLayout layout(text, QFont(QStringLiteral("Noto Sans")));
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(2000);
        layout.endLayout();
        // Visual left edge of each character of the inserted text.
        const int first = before.size() + (wrapped.size() - inserted.size()) / 2;
        qreal previous = -1;
        for (int i = 0; i < inserted.size(); ++i) {
            // A fresh copy in each round, because cursorToX may move the position it is given to
            // the nearest valid one, which would upset the loop.
            int position = first + i;
            const qreal left = line.cursorToX(&position, QTextLine::Leading);
            QVERIFY2(left > previous, qPrintable(QStringLiteral("character %1 of \"%2\"").arg(i).arg(inserted)));
            previous = left;
        }
        // Right to left, what follows lies left of it, what precedes right of it.
        const auto x = [&](int position) { return line.cursorToX(&position, QTextLine::Leading); };
        int firstLeft = first;
        // The left edge of the first inserted character, and so of the whole insert once the loop
        // above has shown that the edges rise.
        const qreal insertedLeft = x(firstLeft);
        for (int i = 0; i < after.size(); ++i)
            QVERIFY2(x(before.size() + wrapped.size() + i) <= insertedLeft,
                     qPrintable(QStringLiteral("character %1 after \"%2\"").arg(i).arg(inserted)));
        // After the loop, previous holds the left edge of the last inserted character, the
        // rightmost one.
        QVERIFY(x(before.size() - 1) >= previous);
    }

    void translatedInTheFormsContext()
    {
        // The pages are constructed while the translator is installed and read after it is
        // removed, so the texts must have been set during construction.
        MapTranslator translator;
        translator.add("VennoxRegisterDialog", QStringLiteral("Welcome"), QStringLiteral("Willkommen"));
        translator.add("vennox_eula", QStringLiteral("I accept the license terms"), QStringLiteral("Ich stimme zu"));
        translator.add("vennox_howto", QStringLiteral("Do not show again"), QStringLiteral("Nicht mehr zeigen"));
        // A decoy: the tips page has no entry of its own for "Next", so its button must keep the
        // source text instead of borrowing this one from another context.
        translator.add("MainWindowClass", QStringLiteral("Next"), QStringLiteral("wrong context"));
        QCoreApplication::installTranslator(&translator);
        VennoxRegisterDialog welcome;
        vennox_eula eula;
        vennox_howto tips;
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(welcome.findChild<QLabel *>("label_4")->text(), QStringLiteral("Willkommen"));
        QCOMPARE(eula.findChild<QCheckBox *>("checkBox")->text(), QStringLiteral("Ich stimme zu"));
        QCOMPARE(tips.findChild<QCheckBox *>("checkBox")->text(), QStringLiteral("Nicht mehr zeigen"));
        QCOMPARE(tips.findChild<QPushButton *>("btnNext")->text(), QStringLiteral("Next"));
    }

    // Next stays enabled throughout. Without the tick a click on it simply leaves the page open,
    // and the picture behind it is what shows the state.
    void agreementGate()
    {
        vennox_eula page;
        auto *box = page.findChild<QCheckBox *>("checkBox");
        auto *next = page.findChild<QPushButton *>("btnNext");
        auto *background = page.findChild<QLabel *>("btnBackground");
        // Shown without exec, so the test keeps control and can look at the page after each click.
        page.show();
        QVERIFY(!box->isChecked());

        QTest::mouseClick(next, Qt::LeftButton);
        QVERIFY(page.isVisible());
        QVERIFY(showsImage(background, ":/res/grayballon.png"));

        tick(box);
        QVERIFY(box->isChecked());
        QVERIFY(showsImage(background, ":/res/greenballon2.png"));
        QVERIFY(next->isEnabled());
        tick(box);
        QVERIFY(showsImage(background, ":/res/grayballon.png"));
        QVERIFY(next->isEnabled());
        QTest::mouseClick(next, Qt::LeftButton);
        QVERIFY(page.isVisible());

        // Ticks the box from code instead of by mouse: the gate must follow the box's state,
        // however it was reached.
        box->setChecked(true);
        QTest::mouseClick(next, Qt::LeftButton);
        QVERIFY(!page.isVisible());
        QCOMPARE(page.result(), int(QDialog::Accepted));
    }

    void agreementTexts()
    {
        vennox_eula page;
        auto *maker = page.findChild<QTextBrowser *>("txtVNOX_EULA");
        auto *product = page.findChild<QTextBrowser *>("txtTW_EULA");
        // The page is never shown here, so isVisible would be false for each widget. isHidden is
        // true just for one that was hidden explicitly.
        QVERIFY(product->isHidden());
        const QString shown = maker->toPlainText();
        const QString own = product->toPlainText().trimmed();
        // Needed for the checks below, since a text ends with an empty string whatever it holds.
        QVERIFY(!own.isEmpty());
        QVERIFY(shown.startsWith(QStringLiteral("Vennox USB Flash Drive")));
        QVERIFY(shown.trimmed().endsWith(own));
        // The first occurrence has to lie well into the text, so the product's terms follow the
        // maker's instead of making up the whole.
        QVERIFY(shown.indexOf(own) > 100);
        for (QTextBrowser *b : {maker, product}) {
            QVERIFY(b->openExternalLinks());
            QVERIFY(!b->acceptDrops());
            QCOMPARE(b->textInteractionFlags(), Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        }
    }

    void nextAccepts_data() { addPages(); }
    void nextAccepts()
    {
        QFETCH(PageFactory, make);
        std::unique_ptr<QDialog> page(make());
        // The agreement page ignores Next until its box is ticked, and exec would then never
        // return. Ticking the box on the tips page does not change the result.
        if (auto *box = page->findChild<QCheckBox *>("checkBox"))
            box->setChecked(true);
        // exec blocks until the page ends, so the click is queued beforehand and fires once the
        // dialog's own event loop runs.
        QTimer::singleShot(0, page.get(),
                           [&] { QTest::mouseClick(page->findChild<QPushButton *>("btnNext"), Qt::LeftButton); });
        QCOMPARE(page->exec(), int(QDialog::Accepted));
    }

    // Each page is tried with Escape and with the close button.
    void escapeOrCloseRejects_data() { addPages(); }
    void escapeOrCloseRejects()
    {
        QFETCH(PageFactory, make);
        // A finished page is not used again: each way of leaving gets a new one.
        for (const bool escape : {true, false}) {
            std::unique_ptr<QDialog> page(make());
            QTimer::singleShot(0, page.get(), [&] {
                if (escape)
                    QTest::keyClick(page.get(), Qt::Key_Escape);
                else
                    page->close();
            });
            QCOMPARE(page->exec(), int(QDialog::Rejected));
        }
    }

    void welcomeThroughTheWindow()
    {
        StartUpEnvironment env;
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::C);
        MainWindow window;
        // Set after the window is built, so the test starts from false whatever the constructor
        // did.
        MainWindow::isVaultExist = false;
        ModalDriver driver;
        // The expectations are queued before the calls that open the dialogs, because those calls
        // block. The first page is rejected, which must leave the flag false; the second is
        // accepted, which must set it.
        driver.expectClass("VennoxRegisterDialog").reject();
        driver.expectClass("VennoxRegisterDialog").click(QStringLiteral("Next"));
        QVERIFY(!window.regDeviceTWLite(QString()));
        QVERIFY(!MainWindow::isVaultExist);
        QVERIFY(window.regDeviceTWLite(QString()));
        QVERIFY(MainWindow::isVaultExist);
        const QString title = QString::fromUtf8("Vennox Veltrane\u2122 V2.0");
        // The page has no title when constructed, as forms() checks, so it must get this one on
        // its way through the window.
        QCOMPARE(driver.titles(), QStringList({title, title}));
    }

    void tipsFlag()
    {
        // Box and flag must agree both ways: setting the flag moves the box, and a click on the
        // box changes what the getter returns.
        vennox_howto page;
        auto *box = page.findChild<QCheckBox *>("checkBox");
        QVERIFY(!box->isChecked());
        page.setDoNotShow(true);
        QVERIFY(box->isChecked());
        QVERIFY(page.getDoNotShow());
        tick(box);
        QVERIFY(!page.getDoNotShow());
        page.setDoNotShow(false);
        QVERIFY(!box->isChecked());
    }
};

// Creates the QApplication that widgets need. The moc output is included below because the
// Q_OBJECT class is defined in this source file, and it must come after the class.
QTEST_MAIN(TstFirstRunPages)
#include "tst_firstrunpages.moc"
