/*
 * Builds the main window up to the point where its form exists and compares what the form holds
 * with the expected values: sizes, texts, icons, menus, shortcuts and name-based connections. Each
 * test makes a window of its own, mostly through one helper that fixes the last start-up phase,
 * while a fresh environment object is created before and dropped after every test row. Layout
 * checks read properties straight away, but anything that depends on painting, focus or real sizes
 * first shows the window and waits for it. The action table and the test that reads it are tied by
 * position, so the order of its rows matters. Small helpers turn images, menus and action lists
 * into values that can be compared directly.
 */
#include "MainWindow.h"
#include "MainWindowTestAccess.h"
#include "MapTranslator.h"
#include "ModalDriver.h"
#include "SlotRecorder.h"
#include "StartUpEnvironment.h"
#include "ZORLineEdit.h"
#include "ZORListView.h"
#include "ZORTreeView.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileIconProvider>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace
{

// The phase is a static setting of the class, so it has to be set before the constructor runs and
// stays set afterwards. That is why each window asks for it anew: formAlone() leaves it at phase
// A, and a later test must not inherit that.
std::unique_ptr<MainWindow> formWindow()
{
    // The form is built in phase B; nothing later runs.
    MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::B);
    return std::make_unique<MainWindow>();
}

// QCOMPARE on two images fails on a differing format before it looks at the pixels, so both sides
// of a comparison go through here. Without it a PNG loaded from the resources could differ from
// the same picture read back from a pixmap.
QImage argb(const QImage &image)
{
    // Premultiplied, as pixmaps keep their pixels.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The object names of a menu's entries, "|" for a separator.
QStringList entries(const QWidget *menu)
{
    QStringList names;
    // Works on any widget that holds actions, in the order they were added. An entry without an
    // object name comes out as an empty string, so an unexpected nameless action still makes the
    // list comparison fail.
    for (const QAction *action : menu->actions())
        names << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
    return names;
}

// Pixels of exactly the colour ZORLineEdit paints its hint in.
int greyPixels(QWidget *w)
{
    // RGB32 pixels read back as fully opaque, and so is the value of QColor::rgb(), so the two can
    // be compared as plain numbers.
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb grey = QColor(Qt::gray).rgb();
    int count = 0;
    // Smoothed edges of letters are blended with the background and do not count. The result
    // therefore depends on the font, and callers should only ask whether it is zero or more than
    // zero.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == grey;
    return count;
}

// These names start with "action" like those of the form, so formActions() needs the list to leave
// them out. wiringByName() also derives the expected slot names from it.
const QStringList columnActions{"actionShowName",         "actionShowType",        "actionShowSize",
                                "actionShowOriginalSize", "actionShowDateCreated", "actionShowDateModified"};

// The form's actions in the order the window holds them (the column actions come from the window).
QList<QAction *> formActions(const MainWindow *w)
{
    QList<QAction *> found;
    // Direct children come back in the order they were added to the window, and this order gives
    // each action its position in actions_data(). Searching deeper would also bring in actions
    // owned by the bars and menus.
    for (QAction *action : w->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (action->objectName().startsWith(QLatin1String("action")) && !columnActions.contains(action->objectName()))
            found << action;
    }
    return found;
}

} // namespace

// Qt Test calls the private slots as tests, except for the reserved names initTestCase, init and
// cleanup and the "_data" functions, which fill the rows for the test of the same name.
class TstMainWindowForm : public QObject
{
    Q_OBJECT

private:
    // Must outlive the window of the running test. It does, because each window is a local of its
    // test function and is gone before cleanup() resets this pointer.
    std::unique_ptr<StartUpEnvironment> m_env;
    // Position given to the next row of actions_data(), counted from 0 in the order of
    // formActions().
    int m_row = 0;

    // Adds one row whose tag is also the object name that actions() expects. An empty icon means
    // the action has none, "desktop" and "computer" stand for the platform's own icons, and
    // anything else is a resource path. The state is empty, "checkable", "checked" (which implies
    // checkable) or "disabled".
    void addAction(const char *name, const char *text, const char *shortcut, const char *icon, const char *state = "")
    {
        QTest::newRow(name) << m_row++ << QString::fromUtf8(text) << QString::fromLatin1(shortcut)
                            << QString::fromLatin1(icon) << QString::fromLatin1(state);
    }

private slots:
    void initTestCase()
    {
        // No blinking cursor: paints happen only when something asks for one.
        QApplication::setCursorFlashTime(0);
    }

    // Runs before every data row as well, so each of the rows of actions() and shortcuts() starts
    // with a new environment.
    void init() { m_env = std::make_unique<StartUpEnvironment>(); }
    void cleanup() { m_env.reset(); }

    // Reads the login page in two steps: the properties as the form set them, with the window
    // still hidden, then the painted look of the password field once the window is on screen.
    void windowAndLoginPage()
    {
        const auto w = formWindow();
        Ui_MainWindowClass *ui = w->form();

        QCOMPARE(w->objectName(), QStringLiteral("MainWindowClass"));
        QCOMPARE(w->windowType(), Qt::Window);
        QCOMPARE(w->minimumSize(), QSize(1000, 400));
        QCOMPARE(w->baseSize(), QSize(1000, 400));
        QCOMPARE(w->size(), QSize(1024, 580));
        QCOMPARE(w->iconSize(), QSize(16, 16));
        // What was asked for, not what the platform has.
        QCOMPARE(w->font().family(), QStringLiteral("Lucida Grande"));
        QCOMPARE(w->font().pointSize(), 12);

        QComboBox *languages = ui->cboLanguage;
        QStringList items;
        for (int i = 0; i < languages->count(); ++i)
            items << languages->itemText(i);
        // Entry 0 is a prompt and not a language, so the eleven languages sit at indexes 1 to 11.
        // retranslate() relies on these positions.
        QCOMPARE(items, QStringList({"[Select Language]", "Deutsch", "English", "Español", "Français", "Italiano",
                                     "한국어", "日本语", "Português", "简体中文版", "繁体中文版", "الْعَرَبيّة"}));
        QVERIFY(!languages->isEditable());
        QCOMPARE(languages->minimumWidth(), 208);
        QCOMPARE(languages->maximumWidth(), 208);
        QCOMPARE(languages->currentIndex(), 0);

        ZORLineEdit *password = ui->ledPassword;
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        // Wide enough for the hint in every language.
        QCOMPARE(password->minimumWidth(), 280);
        QCOMPARE(password->maximumWidth(), 280);
        // Compared with a fresh line edit rather than a number: the form must leave the toolkit's
        // default length limit alone.
        QCOMPARE(password->maxLength(), QLineEdit().maxLength());
        QCOMPARE(password->getHintText(), QStringLiteral("Enter Your Password"));
        QVERIFY(password->getSelectionSquare());

        QCOMPARE(ui->btnLogin->text(), QStringLiteral("Login"));
        QCOMPARE(ui->btnLogin->minimumWidth(), 120);
        QCOMPARE(ui->btnLogin->maximumWidth(), 120);

        QPushButton *hint = ui->passwordHint;
        QCOMPARE(hint->text(), QStringLiteral("Forgot your password?"));
        QVERIFY(hint->isFlat());
        QCOMPARE(hint->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(hint->styleSheet(), QStringLiteral("color: gray"));
        // isHidden() tells whether the widget itself was hidden. isVisible() would be no use here,
        // since it is false for every child as long as the window has not been shown.
        QVERIFY(hint->isHidden());

        QCOMPARE(ui->lblCapsLock->text(), QStringLiteral("CAPS LOCK is turned on"));
        QCOMPARE(ui->lblCapsLock->minimumWidth(), 200);
        QCOMPARE(ui->lblCapsLock->maximumWidth(), 200);
        QVERIFY(!ui->lblCapsLock->isHidden());

        QCOMPARE(argb(ui->lblLoginImage->pixmap(Qt::ReturnByValue).toImage()),
                 argb(QImage(QStringLiteral(":/res/vnox_app-icon.png"))));
        QCOMPARE(ui->centralStackedWidget->currentWidget(), ui->loginScreenFrame);
        QCOMPARE(ui->centralStackedWidget->indexOf(ui->viewScreenFrame), 1);

        // The grey hint shows only while the field is empty; the typed text is never echoed.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Any grey at all proves that the hint is painted, and it also guards the later check for
        // zero: if the colour never matched, that check would pass without meaning anything.
        QVERIFY(greyPixels(password) > 0);
        QTest::keyClicks(password, QStringLiteral("secret"));
        QCOMPARE(password->text(), QStringLiteral("secret"));
        QCOMPARE(greyPixels(password), 0);
        // displayText() gives the masked characters, one for each typed one, so "secret" yields
        // six. The next line makes sure they are not the letters themselves.
        QCOMPARE(password->displayText().size(), 6);
        QVERIFY(!password->displayText().contains(QLatin1Char('s')));
    }

    // A window that already has a name keeps it; the form alone leaves one entry in the path list.
    void formAlone()
    {
        // Stopping at phase A lets the test run setupUi() itself, after it has named the window.
        // The order counts: with the name set first, "mine" survives, whereas the unnamed window
        // of windowAndLoginPage() ends up as "MainWindowClass".
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::A);
        MainWindow w;
        w.setObjectName(QStringLiteral("mine"));
        w.form()->setupUi(&w);
        MainWindowTestAccess::completeForm(&w);
        QCOMPARE(w.objectName(), QStringLiteral("mine"));

        QComboBox *navigator = w.form()->cboPathNavigator;
        // At this point the form has created the list but not placed it in any widget, so it is
        // reached through the form's pointer and not by searching the window's children.
        QVERIFY(!navigator->parent());
        QCOMPARE(navigator->objectName(), QStringLiteral("cboPathNavigator"));
        QCOMPARE(navigator->minimumSize(), QSize(150, 24));
        QCOMPARE(navigator->maximumSize(), QSize(150, 24));
        QVERIFY(!navigator->isEditable());
        // One entry here, because only the form has run. The window adds a second, translated one
        // when it goes through phase B.
        QCOMPARE(navigator->count(), 1);
        QCOMPARE(navigator->itemText(0), QStringLiteral("[Display all vaults]"));
        QCOMPARE(navigator->currentIndex(), 0);
    }

    // Covers the explorer page: which view sits where, the header row, the browse buttons, the
    // shares of the splitters and the look of a hovered button. Only the last two need a window on
    // screen.
    void panes()
    {
        const auto w = formWindow();
        Ui_MainWindowClass *ui = w->form();

        QCOMPARE(ui->paneSplitter->orientation(), Qt::Vertical);
        QCOMPARE(ui->paneSplitter->widget(0), ui->vaultPaneFrame);
        QCOMPARE(ui->paneSplitter->widget(1), ui->computerPaneFrame);
        QCOMPARE(ui->computerSplitter->orientation(), Qt::Horizontal);
        QCOMPARE(ui->zorViewStackedWidget->currentWidget(), ui->treeView);
        QCOMPARE(ui->zorViewStackedWidget->widget(1), ui->listView);
        QCOMPARE(ui->computerViewStackedWidget->currentWidget(), ui->fsTreeView);
        QCOMPARE(ui->computerViewStackedWidget->widget(1), ui->fsListView);
        QVERIFY(ui->dirView->isHidden());
        QVERIFY(ui->dirView->header()->isHidden());
        QCOMPARE(ui->dirView->parentWidget(), ui->viewScreenFrame);

        // The header row: tool buttons for the actions, sunken separators, the search box.
        QStringList row;
        // Collects the row as names and "|" marks so that one comparison checks both content and
        // order. Layout items that are neither a tool button nor a vertical line add nothing; a
        // spacer has no widget, and qobject_cast passes a null pointer through as null.
        for (int i = 0; i < ui->horizontalLayout->count(); ++i) {
            QWidget *item = ui->horizontalLayout->itemAt(i)->widget();
            if (auto *button = qobject_cast<QToolButton *>(item)) {
                QVERIFY(button->autoRaise());
                QCOMPARE(button->iconSize(), QSize(32, 32));
                QCOMPARE(button->minimumSize(), QSize(32, 32));
                QCOMPARE(button->maximumSize(), QSize(32, 32));
                // Taking the name from the default action shows that the button is bound to the
                // action itself, and so shares its icon, text and enabled state.
                row << button->defaultAction()->objectName();
            } else if (auto *line = qobject_cast<QFrame *>(item); line && line->frameShape() == QFrame::VLine) {
                // A label is a QFrame too, so the cast alone would not single out the separators;
                // the frame shape in the condition does.
                QCOMPARE(line->frameShadow(), QFrame::Sunken);
                QCOMPARE(line->minimumSize(), QSize(2, 24));
                QCOMPARE(line->maximumSize(), QSize(2, 24));
                row << QStringLiteral("|");
            }
        }
        QCOMPARE(row, QStringList({"actionMoveBack", "actionMoveForward", "actionMoveHome", "|", "actionAdd_Files",
                                   "actionNew_Folder", "|", "actionCopyItem", "actionCutItem", "actionPasteItem"}));
        QCOMPARE(ui->lblVaultTitle->text(), QStringLiteral("My Vault"));
        QCOMPARE(ui->lblComputerTitle->text(), QStringLiteral("My Computer"));
        QCOMPARE(ui->lblVaultTitle->font().pixelSize(), 14);
        QVERIFY(ui->lblComputerTitle->font().bold());

        ZORLineEdit *search = ui->qSearchLed;
        QCOMPARE(search->parentWidget(), ui->gridLayoutWidget);
        QVERIFY(search->objectName().isEmpty());
        QCOMPARE(search->minimumSize(), QSize(150, 20));
        QCOMPARE(search->maximumSize(), QSize(150, 20));
        QCOMPARE(search->getHintText(), QStringLiteral(" Search..."));
        QVERIFY(!search->getSelectionSquare());
        // Nameless, it is joined to nothing by name.
        QVERIFY(!QObject::disconnect(search, &QLineEdit::textChanged, w.get(), nullptr));

        // The computer pane's browse buttons, top to bottom.
        QStringList browse;
        // findChildren() follows the order in which the buttons became children, so this also
        // fixes their order of creation.
        for (QToolButton *button : ui->computerPaneFrame->findChildren<QToolButton *>()) {
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
            browse << button->defaultAction()->objectName();
        }
        QCOMPARE(browse, QStringList({"actionBrowseComputer", "actionBrowseDesktop", "actionBrowseMyDocuments"}));

        // Shares of the two splitters once the explorer page shows.
        ui->centralStackedWidget->setCurrentIndex(1);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QList<int> vertical = ui->paneSplitter->sizes();
        const QList<int> horizontal = ui->computerSplitter->sizes();
        // Checks the ratio 350 to 250 without dividing. Sizes of 210 and 150 give 52500 - 52500 =
        // 0. With one pixel moved across, 211 and 149 give 52750 - 52150 = 600, which is just the
        // allowed 350 + 250; 212 and 148 give 1200 and fail.
        QVERIFY2(qAbs(vertical[0] * 250 - vertical[1] * 350) <= 350 + 250,
                 qPrintable(QString::number(vertical[0]) + " " + QString::number(vertical[1])));
        // The same test for 225 to 575. One pixel moved across, as in 226 and 574, gives 129950 -
        // 129150 = 800, the limit.
        QVERIFY2(qAbs(horizontal[0] * 575 - horizontal[1] * 225) <= 575 + 225,
                 qPrintable(QString::number(horizontal[0]) + " " + QString::number(horizontal[1])));

        // Hovered, a browse button stays a light row with its text readable (the toolkit's own hover
        // panel under a transparent background drew a black bar).
        for (QToolButton *button : ui->computerPaneFrame->findChildren<QToolButton *>()) {
            // Setting the attribute by hand makes the style draw the hover look without moving a
            // real pointer, which would depend on the platform.
            button->setAttribute(Qt::WA_UnderMouse, true);
            // Seen through its transparent background, as the window draws it.
            const QImage look =
                w->grab(QRect(button->mapTo(w.get(), QPoint(0, 0)), button->size())).toImage();
            // Put back before the check below, which can leave the function early, and so that the
            // next button is grabbed with no other one hovered.
            button->setAttribute(Qt::WA_UnderMouse, false);
            int dark = 0;
            // Counts pixels with a grey value under 64 of 255. The text itself is dark, so some
            // are expected, but they must fill less than a third: for a look of 90 by 30, or 2700
            // pixels, 899 pass and 900 fail.
            for (int y = 0; y < look.height(); ++y)
                for (int x = 0; x < look.width(); ++x)
                    dark += qGray(look.pixel(x, y)) < 64;
            QVERIFY2(dark * 3 < look.width() * look.height(),
                     qPrintable(button->objectName() + ": " + QString::number(dark) + " dark pixels"));
        }
    }

    void toolBarAndStatusBar()
    {
        const auto w = formWindow();
        Ui_MainWindowClass *ui = w->form();

        QToolBar *bar = ui->mainToolBar;
        QCOMPARE(w->toolBarArea(bar), Qt::TopToolBarArea);
        QCOMPARE(bar->minimumHeight(), 42);
        QCOMPARE(bar->maximumHeight(), 42);
        QVERIFY(!bar->isMovable());
        QCOMPARE(bar->iconSize(), QSize(32, 32));
        QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        QCOMPARE(bar->windowTitle(), QStringLiteral("Main ToolBar"));

        // A tool bar wraps each plain widget in an action of its own, so the three items are found
        // as actions and widgetForAction() leads back to the widgets.
        const QList<QAction *> items = bar->actions();
        QCOMPARE(items.size(), 3);
        QWidget *margin = bar->widgetForAction(items[0]);
        QWidget *spacer = bar->widgetForAction(items[1]);
        QVERIFY(margin && spacer);
        QCOMPARE(margin->minimumSize(), QSize(10, 42));
        QCOMPARE(margin->maximumSize(), QSize(10, 42));
        QCOMPARE(items[1], MainWindowTestAccess::toolbarSpacerAction(w.get()));
        // The spacer is the part that grows in width, which pushes the logo after it to the far
        // end of the bar while the margin before it stays 10 wide.
        QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(spacer->maximumHeight(), 42);
        QLabel *logo = MainWindowTestAccess::lblToolbarLogo(w.get());
        QCOMPARE(bar->widgetForAction(items[2]), logo);
        QCOMPARE(logo->minimumSize(), QSize(190, 38));
        QCOMPARE(logo->maximumSize(), QSize(190, 38));
        const QImage logoImage(QStringLiteral(":/res/tw_logo_vennox.png"));
        // The picture file must have exactly the size of the label, so that it is shown without
        // being scaled or cut.
        QCOMPARE(logoImage.size(), QSize(190, 38));
        QCOMPARE(argb(logo->pixmap(Qt::ReturnByValue).toImage()), argb(logoImage));

        QStatusBar *status = ui->statusBar;
        QCOMPARE(w->statusBar(), status);
        // 52 high; taller only while its text needs it (letters of a fallback font).
        QCOMPARE(status->minimumHeight(), 52);
        QCOMPARE(ui->lblVaultIcon->parentWidget(), status);
        QCOMPARE(ui->lblVaultIcon->minimumSize(), QSize(40, 40));
        QCOMPARE(ui->lblVaultIcon->maximumSize(), QSize(40, 40));
        QVERIFY(ui->lblVaultIcon->hasScaledContents());
        QVERIFY(ui->lblVaultIcon->isHidden());
        QVERIFY(ui->lblVaultStats->isHidden());
        QVERIFY(ui->lblVaultStats->text().isEmpty());

        // Shown, the bars keep their heights and the status bar's labels stay hidden.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Asked again after showing, because only now has the layout had its say; the checks above
        // saw just the limits it was given.
        QCOMPARE(bar->height(), 42);
        QCOMPARE(status->height(), 52);
        QCOMPARE(logo->size(), QSize(190, 38));
        QVERIFY(!ui->lblVaultIcon->isVisible());
        QVERIFY(!ui->lblVaultStats->isVisible());
    }

    // One row for each action of the form, in the order in which the window holds them. An action
    // added to the form needs its row at the same place here, or every row after it compares with
    // the wrong action.
    void actions_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("state");

        // The counter is a member and keeps its value between calls, so it starts again at 0 for
        // the first row.
        m_row = 0;
        addAction("actionAdd_Files", "Add File(s)", "", ":/res/file_add.png");
        // Ctrl+D appears here and at the local delete, and F2 likewise at both renames. Which of
        // the two reacts depends on the widget an action has been added to, and shortcuts() checks
        // that.
        addAction("actionDeleteItem", "Delete", "Ctrl+D", "");
        addAction("actionLocalRenameItem", "Rename", "F2", "");
        addAction("actionLocalDeleteItem", "Delete", "Ctrl+D", "");
        addAction("actionNew_Vault", "New Vault", "", "");
        addAction("actionRemove_Vault", "Disconnect Vault", "", "");
        addAction("actionBackup_ZOK_file", "Backup Your Key", "", "");
        addAction("actionExit", "Exit", "Ctrl+Q", "");
        addAction("actionVaults_default", "Vaults", "", "", "checked");
        addAction("actionPassword_Manager", "Password Manager", "", ":/res/passwordmanager.png", "disabled");
        addAction("actionDetails", "Details", "", "", "checked");
        addAction("actionList", "List", "", "", "checkable");
        addAction("actionThumbnail", "Icons", "", "", "checkable");
        addAction("actionFolders", "Folders", "", "", "checkable");
        addAction("actionPreferences", "Preferences", "", "");
        addAction("actionDownload_User_guide", "Download User guide", "", "");
        addAction("actionOnline_Tutorials", "Online Tutorials", "", "");
        addAction("actionSupport_Center", "Get Online Support", "", ":/res/help_earth.png");
        addAction("actionNew_Folder", "New Folder", "", ":/res/folder_add.png");
        addAction("actionRemove_Folder", "Remove Folder", "", "");
        addAction("actionDecrypt_File", "Save File(s) to...", "", "");
        addAction("actionAdd_Existing_Vault", "Locate Existing Vault(s)", "", "");
        addAction("actionChange_Password", "Change Password", "", "");
        addAction("actionAbout", "About", "", ":/res/about.png");
        addAction("actionCheckUpdate", "Check For Updates", "", "");
        addAction("actionLock", "Lock", "", ":/res/lock.png");
        addAction("actionSetTimeOut", "Set Time Out", "", "");
        addAction("actionSetPasswordTimeOut", "Set Maximum Password Age", "", "");
        addAction("actionCopyItem", "Copy", "Ctrl+C", ":/res/copy.png");
        addAction("actionCutItem", "Cut", "Ctrl+X", ":/res/cut.png");
        addAction("actionPasteItem", "Paste", "Ctrl+V", ":/res/paste.png");
        addAction("actionMoveItem", "Move to Folder...", "", ":/res/move.png");
        addAction("actionRenameItem", "Rename", "F2", "");
        addAction("actionMoveBack", "Go Back", "", ":/res/back.png");
        addAction("actionMoveForward", "Go Forward", "", ":/res/forward.png");
        addAction("actionMoveHome", "Go Home", "", ":/res/jump.png");
        addAction("actionSelectAll", "Select All", "Ctrl+A", "");
        addAction("actionBrowseDesktop", "Desktop", "", "desktop");
        addAction("actionBrowseMyDocuments", "Documents", "", ":/res/documents.png");
        addAction("actionBrowseComputer", "Computer", "", "computer");
        addAction("actionBackup_Vault", "Backup Data", "", "");
        addAction("actionRestore_Vault", "Restore Data", "", "");
        addAction("actionOptions", "Options...", "", "");
        addAction("actionVaultProperty", "Properties", "", "");
    }

    void actions()
    {
        QFETCH(int, position);
        QFETCH(QString, text);
        QFETCH(QString, shortcut);
        QFETCH(QString, icon);
        QFETCH(QString, state);

        const auto w = formWindow();
        const QList<QAction *> all = formActions(w.get());
        // The same number as there are rows in the table. It catches an action without a row, and
        // it makes the lookup by position below valid, since value() returns a null pointer for an
        // index out of range.
        QCOMPARE(all.size(), 44);
        QAction *action = all.value(position);
        // The row's tag is the expected name, so a wrong order shows up here before any property
        // is compared.
        QCOMPARE(action->objectName(), QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(action->parent(), w.get());
        QCOMPARE(action->text(), text);
        // An empty string makes an empty key sequence, so rows without a shortcut check that the
        // action has none.
        QCOMPARE(action->shortcut(), QKeySequence(shortcut));
        QVERIFY(action->statusTip().isEmpty());
        QCOMPARE(action->isCheckable(), state == "checkable" || state == "checked");
        QCOMPARE(action->isChecked(), state == "checked");
        QCOMPARE(action->isEnabled(), state != "disabled");

        if (icon.isEmpty()) {
            QVERIFY(action->icon().isNull());
        } else if (icon == "desktop" || icon == "computer") {
            // What these two icons look like depends on the platform, so the expected one is asked
            // for at run time from the same provider instead of being stored.
            const QIcon expected =
                QFileIconProvider().icon(icon == "desktop" ? QFileIconProvider::Desktop : QFileIconProvider::Computer);
            QCOMPARE(argb(action->icon().pixmap(32, 32).toImage()), argb(expected.pixmap(32, 32).toImage()));
        } else {
            const QImage expected(icon);
            // With a source of exactly 32 by 32, the pixmap asked for at that size needs no
            // scaling and can be compared pixel by pixel.
            QCOMPARE(expected.size(), QSize(32, 32));
            QCOMPARE(argb(action->icon().pixmap(32, 32).toImage()), argb(expected));
        }
    }

    // Checks the menu bar and each menu by object names. The order is part of the expectation,
    // including the separators.
    void menus()
    {
        const auto w = formWindow();
        Ui_MainWindowClass *ui = w->form();

        QCOMPARE(w->menuBar(), ui->menuBar);
        QList<QMenu *> bar;
        // menu() is null for an entry that opens no menu, so a plain action in the bar would show
        // up as a null pointer in the list.
        for (QAction *entry : ui->menuBar->actions())
            bar << entry->menu();
        QCOMPARE(bar, QList<QMenu *>({ui->menuFile, ui->menuEdit, ui->menuTool, ui->menuView, ui->menuHelps}));
        QStringList titles;
        for (QMenu *menu : bar)
            titles << menu->objectName() + QLatin1Char('=') + menu->title();
        QCOMPARE(titles,
                 QStringList({"menuFile=File", "menuEdit=Edit", "menuTool=Tools", "menuView=View", "menuHelps=Help"}));

        QCOMPARE(entries(ui->menuFile),
                 QStringList({"actionNew_Vault", "actionAdd_Existing_Vault", "actionRemove_Vault", "|",
                              "actionAdd_Files", "actionDecrypt_File", "|", "actionExit", "actionLock"}));
        QCOMPARE(entries(ui->menuEdit), QStringList({"actionCopyItem", "actionCutItem", "actionPasteItem", "|",
                                                     "actionNew_Folder", "actionRemove_Folder", "actionRenameItem",
                                                     "actionDeleteItem", "actionMoveItem", "actionSelectAll"}));
        // The leading separator is part of the expected content, although no entry stands before
        // it.
        QCOMPARE(entries(ui->menuTool), QStringList({"|", "actionOptions"}));
        QCOMPARE(entries(ui->menuView),
                 QStringList({"actionDetails", "actionList", "actionThumbnail", "actionVaultProperty"}));
        QCOMPARE(entries(ui->menuHelps), QStringList({"actionSupport_Center", "actionCheckUpdate", "actionAbout"}));

        // Added to the window for their shortcuts; nothing else is.
        QCOMPARE(w->actions(), QList<QAction *>({ui->actionDeleteItem, ui->actionRenameItem}));
    }

    // Triggers the form's controls and compares the slots that ran, each as a full signature.
    // Comparing the whole list shows two things at once: that the right slot was reached, and that
    // it was reached once with no other beside it.
    void wiringByName()
    {
        const auto w = formWindow();
        Ui_MainWindowClass *ui = w->form();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        SlotRecorder recorder("MainWindow");

        // Exit ends the running loop and closes the window.
        QTimer::singleShot(0, ui->actionExit, &QAction::trigger);
        // The trigger waits in the queue until exec() starts, so Exit is handled inside a running
        // loop. Triggered before, it would have no loop to end, and exec() would then not return
        // by itself.
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(recorder.calls(), QList<QByteArray>({"on_actionExit_triggered()"}));
        recorder.clear();
        // Exit has closed the window, so it must be shown again before the login button can be
        // clicked.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));

        {
            // Without a drive the login fails with its box.
            ModalDriver driver;
            // The answer has to be set up before the click, because the box is modal and
            // mouseClick() does not return until it has been closed.
            driver.expectClass("QMessageBox").click(QStringLiteral("OK"));
            QTest::mouseClick(ui->btnLogin, Qt::LeftButton);
        }
        QCOMPARE(recorder.calls(), QList<QByteArray>({"on_btnLogin_clicked(bool)"}));
        recorder.clear();

        for (const QString &name : columnActions) {
            w->findChild<QAction *>(name, Qt::FindDirectChildrenOnly)->trigger();
            // Follows the naming rule of Qt's automatic connections, on_<object>_<signal>:
            // "actionShowName" must reach "on_actionShowName_triggered()".
            const QByteArray slot = "on_" + name.toLatin1() + "_triggered()";
            // The recorder is cleared after each action, so the list can hold only the call just
            // made. After the last one it is empty, which the final check of this test depends on.
            QCOMPARE(recorder.calls(), QList<QByteArray>({slot}));
            recorder.clear();
        }

        // Actions that no slot handles reach nothing.
        for (QAction *action : {ui->actionBackup_ZOK_file, ui->actionFolders, ui->actionPreferences,
                                ui->actionDownload_User_guide, ui->actionOnline_Tutorials})
            action->trigger();
        QCOMPARE(recorder.calls(), QList<QByteArray>());
    }

    // Page 0 is the login page and page 1 the explorer. The second column is the object name of
    // the widget that gets the keys, so renaming it in the form breaks the row.
    void shortcuts_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("focus");

        QTest::newRow("login button") << 0 << "btnLogin";
        QTest::newRow("language list") << 0 << "cboLanguage";
        QTest::newRow("password field") << 0 << "ledPassword";
        QTest::newRow("vault details") << 1 << "treeView";
        QTest::newRow("computer details") << 1 << "fsTreeView";
        QTest::newRow("computer folders") << 1 << "fsDirView";
        QTest::newRow("header button") << 1 << "btnMoveBack";
    }

    // Wherever the focus is, Ctrl+D and F2 must go to the vault pane's delete and rename, and not
    // to their local twins with the same keys.
    void shortcuts()
    {
        QFETCH(int, page);
        QFETCH(QString, focus);

        const auto w = formWindow();
        Ui_MainWindowClass *ui = w->form();
        // The page comes first, since a widget on a page that is not showing cannot hold the
        // focus.
        ui->centralStackedWidget->setCurrentIndex(page);
        w->show();
        // Being exposed is not enough here: keyboard focus and shortcuts need the window to be the
        // active one.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto *target = w->findChild<QWidget *>(focus);
        QVERIFY(target);
        target->setFocusPolicy(Qt::StrongFocus);
        target->setFocus();
        QTRY_VERIFY(target->hasFocus());

        // Only the routing is under test: the commands themselves need a drive.
        for (QAction *a : {ui->actionDeleteItem, ui->actionRenameItem, ui->actionLocalDeleteItem,
                           ui->actionLocalRenameItem})
            QObject::disconnect(a, &QAction::triggered, w.get(), nullptr);
        // The disconnects above cut only the connections to the window, so the spies still see the
        // signal of each action.
        QSignalSpy deleteItem(ui->actionDeleteItem, &QAction::triggered);
        QSignalSpy renameItem(ui->actionRenameItem, &QAction::triggered);
        QSignalSpy localDelete(ui->actionLocalDeleteItem, &QAction::triggered);
        QSignalSpy localRename(ui->actionLocalRenameItem, &QAction::triggered);
        QTest::keyClick(target, Qt::Key_D, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_F2);
        // A shortcut works only for an action that has been added to a widget. The vault pair is
        // added to the window and the local pair is not, so each key has a single taker. With two,
        // Qt would treat the key as ambiguous and trigger neither.
        QCOMPARE(deleteItem.count(), 1);
        QCOMPARE(renameItem.count(), 1);
        QCOMPARE(localDelete.count(), 0);
        QCOMPARE(localRename.count(), 0);
    }

    // Installs a catalogue that adds "@de" to its texts, runs the form's retranslation, and checks
    // both what changes and what must stay.
    void retranslate()
    {
        const auto w = formWindow();
        Ui_MainWindowClass *ui = w->form();
        w->setWindowTitle(QStringLiteral("title"));
        {
            // Only the selection: the language switch itself is not under test here.
            const QSignalBlocker quiet(ui->cboLanguage);
            // With the signals blocked, the index changes but nothing connected to the list hears
            // of it. A value other than 0 shows later that retranslating does not reset the
            // choice.
            ui->cboLanguage->setCurrentIndex(5);
        }

        // Every text the form shows now, and what the new catalogue makes of it.
        MapTranslator translator;
        const auto translated = [](const QString &source) { return source + QStringLiteral("@de"); };
        // The texts must be gathered before the catalogue is installed and the form retranslated,
        // because the source texts are needed as keys. Taken later, they would already end in
        // "@de".
        const QList<QAction *> all = formActions(w.get());
        for (QAction *action : all)
            translator.add("MainWindowClass", action->text(), translated(action->text()));
        // A menu's title is the text of its entry in the menu bar, so adding the entries' texts
        // covers the titles checked below.
        for (QAction *entry : ui->menuBar->actions())
            translator.add("MainWindowClass", entry->text(), translated(entry->text()));
        // "Deutsch" and "[Display all vaults]" are in the catalogue on purpose. That they stay
        // unchanged then proves the form leaves them alone; without an entry they would stay the
        // same in any case.
        const QStringList texts{"[Select Language]", "Login",    "Enter Your Password", "Forgot your password?",
                                "My Computer",       "My Vault", "Main ToolBar",        "CAPS LOCK is turned on",
                                "Search...",         "Deutsch",  "[Display all vaults]"};
        for (const QString &text : texts)
            translator.add("MainWindowClass", text, translated(text));
        QCoreApplication::installTranslator(&translator);
        ui->retranslateUi(w.get());

        for (QAction *action : all) {
            QVERIFY2(action->text().endsWith(QLatin1String("@de")), qPrintable(action->objectName()));
            // Guards against key sequences being taken for translatable text, which would turn
            // "Ctrl+D" into something that is no shortcut.
            QVERIFY(!action->shortcut().toString().contains(QLatin1String("@de")));
        }
        for (QMenu *menu : {ui->menuFile, ui->menuEdit, ui->menuTool, ui->menuView, ui->menuHelps})
            QVERIFY2(menu->title().endsWith(QLatin1String("@de")), qPrintable(menu->objectName()));
        QCOMPARE(ui->cboLanguage->itemText(0), translated("[Select Language]"));
        QCOMPARE(ui->btnLogin->text(), translated("Login"));
        QCOMPARE(ui->ledPassword->getHintText(), translated("Enter Your Password"));
        QCOMPARE(ui->passwordHint->text(), translated("Forgot your password?"));
        QCOMPARE(ui->lblComputerTitle->text(), translated("My Computer"));
        QCOMPARE(ui->lblVaultTitle->text(), translated("My Vault"));
        QCOMPARE(ui->mainToolBar->windowTitle(), translated("Main ToolBar"));
        QCOMPARE(ui->lblCapsLock->text(), translated("CAPS LOCK is turned on"));

        // Left as they were: each language's own name, the choice, the search hint, the path list's
        // own entry and the window's title.
        QCOMPARE(ui->cboLanguage->itemText(1), QStringLiteral("Deutsch"));
        QCOMPARE(ui->cboLanguage->itemText(11), QStringLiteral("الْعَرَبيّة"));
        QCOMPARE(ui->cboLanguage->currentIndex(), 5);
        QCOMPARE(ui->qSearchLed->getHintText(), QStringLiteral(" Search..."));
        QCOMPARE(ui->cboPathNavigator->itemText(0), QStringLiteral("[Display all vaults]"));
        QCOMPARE(w->windowTitle(), QStringLiteral("title"));

        // A window built under the catalogue has its search hint in that language.
        const auto later = formWindow();
        // The space stands outside the translated text: the catalogue knows "Search..." and the
        // hint becomes " Search...@de". The first window keeps its old hint because retranslating
        // does not touch the search box.
        QCOMPARE(later->form()->qSearchLed->getHintText(), QLatin1Char(' ') + translated("Search..."));
        // The catalogue applies to the whole application, so it has to go before the next test
        // reads untranslated texts.
        QCoreApplication::removeTranslator(&translator);
    }

    // First compares the two menus as they are built, then opens them through the window's slots
    // to see that the idle timer keeps running and that no menu is left behind.
    void contextMenus()
    {
        const auto w = formWindow();
        Ui_MainWindowClass *ui = w->form();
        const QStringList contents{"actionCopyItem",
                                   "actionCutItem",
                                   "actionPasteItem",
                                   "actionMoveItem",
                                   "|",
                                   "actionAdd_Files",
                                   "actionDecrypt_File",
                                   "|",
                                   "actionNew_Folder",
                                   "actionRemove_Folder",
                                   "|",
                                   "actionRenameItem",
                                   "actionVaultProperty",
                                   "actionDeleteItem"};
        const QStringList local{"actionLocalRenameItem", "actionLocalDeleteItem"};
        {
            // The caller owns the menu returned here, so it is deleted at the end of the block,
            // before the slots make menus of their own.
            const std::unique_ptr<QMenu> menu(MainWindowTestAccess::createContentsMenu(w.get()));
            QCOMPARE(entries(menu.get()), contents);
        }
        {
            const std::unique_ptr<QMenu> menu(MainWindowTestAccess::createLocalMenu(w.get()));
            QCOMPARE(entries(menu.get()), local);
        }

        // The slots pop a fresh menu up with the idle count running on, and start it again afterwards.
        MainWindowTestAccess::createIdleTimer(w.get());
        // Start-up stopped before any idle timer was needed, so the test has it created by hand
        // and watches the same object throughout.
        QTimer *idle = MainWindowTestAccess::idleTimer(w.get());
        ui->centralStackedWidget->setCurrentIndex(1);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        idle->start();

        // What was seen during and after one pop-up. The defaults are the failing values: if no
        // menu ever opens, idleWhileOpen stays false and the check on it fails.
        struct PopUp {
            QStringList entries;
            bool idleWhileOpen = false;
            bool menuLeft = true;
        };
        const auto popUp = [&](const std::function<void()> &show, int stackPage) {
            ui->zorViewStackedWidget->setCurrentIndex(stackPage);
            PopUp seen;
            QPointer<QMenu> menu;
            // Queued before the slot is called, because the slot blocks while its menu is open.
            // The menu's own event loop then runs this function, which looks at the open menu and
            // closes it so that the slot can return.
            QTimer::singleShot(0, [&] {
                menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                seen.entries = entries(menu);
                seen.idleWhileOpen = idle->isActive();
                menu->close();
            });
            show();
            // The guarded pointer becomes null by itself when the menu is deleted, so this tells
            // whether the slot had disposed of its menu by the time it returned.
            seen.menuLeft = !menu.isNull();
            return seen;
        };
        // The contents menu is asked for once over the tree view and once over the list view,
        // since the vault pane can show either; both must offer the same entries.
        const PopUp details = popUp([&] { w->showContextMenu(QPoint(5, 5)); }, 0);
        const PopUp icons = popUp([&] { w->showContextMenu(QPoint(5, 5)); }, 1);
        const PopUp computer = popUp([&] { w->localShowContextMenu(QPoint(5, 5)); }, 0);
        for (const PopUp &seen : {details, icons, computer}) {
            QVERIFY(seen.idleWhileOpen);
            QVERIFY(!seen.menuLeft);
        }
        QCOMPARE(details.entries, contents);
        QCOMPARE(icons.entries, contents);
        QCOMPARE(computer.entries, local);
        QVERIFY(idle->isActive());

        // The local menu is gone, so Ctrl+D reaches the vault pane's action again.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // Only the routing is under test: the commands themselves need a drive.
        for (QAction *a : {ui->actionDeleteItem, ui->actionLocalDeleteItem})
            QObject::disconnect(a, &QAction::triggered, w.get(), nullptr);
        QSignalSpy deleteItem(ui->actionDeleteItem, &QAction::triggered);
        QSignalSpy localDelete(ui->actionLocalDeleteItem, &QAction::triggered);
        // The focus is put in the computer pane on purpose: even from there, the key belongs to
        // the vault pane's action.
        ui->fsTreeView->setFocus();
        QTRY_VERIFY(ui->fsTreeView->hasFocus());
        QTest::keyClick(ui->fsTreeView, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(deleteItem.count(), 1);
        QCOMPARE(localDelete.count(), 0);
    }
};

// Supplies main() with a QApplication, which widgets need. The class is declared in a source file,
// so the moc output has to be included after it.
QTEST_MAIN(TstMainWindowForm)
#include "tst_mainwindowform.moc"
