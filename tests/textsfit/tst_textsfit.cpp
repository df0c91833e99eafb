#include "AboutDialog.h"
#include "CAdvanceSearchDlg.h"
#include "ChangePasswordDialog.h"
#include "ConfirmFileDeleteDialog.h"
#include "EditEntryDlg.h"
#include "EditGroupDialog.h"
#include "EjectStickDialog.h"
#include "FileCipher.h"
#include "FontSubstitutes.h"
#include "ItemsProgressDialog.h"
#include "LoginSession.h"
#include "MainWindow.h"
#include "OptionsDialog.h"
#include "PleaseWaitDialog.h"
#include "ProductInfo.h"
#include "PwdManagerDialog.h"
#include "PwdWindow.h"
#include "QtCatalogue.h"
#include "RestoreDialog.h"
#include "SelectDeviceDialog.h"
#include "SelectFolderDialog.h"
#include "SelectVaultDialog.h"
#include "TWLiteCreatePasswordDialog.h"
#include "TextFit.h"
#include "UpdateAvailableDialog.h"
#include "UpdateConfigDialog.h"
#include "VennoxRegisterDialog.h"
#include "passwords/PwdDatabase.h"
#include "pwdprogressDialog.h"
#include "Vir_KeyPad_Dialog.h"
#include "ZORBrowseFolderDialog.h"
#include "ZORFileDialog.h"
#include "ZORFile.h"
#include "ZORInputDialog.h"
#include "ZORMessageBox.h"
#include "FileModelRetirement.h"
#include "ZORProgressDialog.h"
#include "ZorVaultProperty.h"
#include "vennox_eula.h"
#include "vennox_howto.h"
#include "ui_MainWindow.h"
#include "ui_PwdManagerDialog.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QMenu>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace
{

// Runs the texts-fit check on a shown form, under the name of the form and,
// when the form has several, of the page it shows; with `menus`, on every
// menu the window offers too.
struct Check {
    std::function<void(QWidget *form, const QString &page, bool menus)> run;
    void operator()(QWidget *form, const QString &page, bool menus = false) const { run(form, page, menus); }
};

// Names that change while the program runs, as a user may give them: the
// longest a file system takes (255 characters), right-to-left letters, emoji.
QList<QPair<QString, QString>> oddNames()
{
    QString longName;
    while (longName.size() < 251)
        longName += QStringLiteral("Quarterly report of the northern region ");
    longName = longName.left(251) + QStringLiteral(".pdf");
    return {{QStringLiteral("long-name"), longName},
            {QStringLiteral("rtl-name"), QStringLiteral("تقرير الربع الأول النهائي.pdf")},
            {QStringLiteral("emoji-name"), QStringLiteral("Holiday 😀 photos 🔒 2026.jpg")}};
}

const QString Folders = QStringLiteral("/home/user/Documents/Projects/2026/Northern region/");

// A store of groups and accounts such as a user keeps, odd titles among them.
void writeStore(const QString &file)
{
    PwdDatabase db;
    CListGroup *work = db.addGroup(nullptr);
    work->title = QStringLiteral("Work");
    CListGroup *travel = db.addGroup(work);
    travel->title = QStringLiteral("Travel and expenses");
    CListGroup *favorites = db.addGroup(nullptr);
    favorites->title = QStringLiteral("Favorite Web Sites");
    const auto add = [&](const QString &title, CListGroup *group, const QString &user, const QString &url) {
        CListEntry e;
        e.title = title;
        e.groupId = group->id;
        e.userName = user;
        e.url = url;
        e.password = QStringLiteral("Tr4vel!Pass");
        db.addEntry(&e);
    };
    add(QStringLiteral("Mail"), work, QStringLiteral("j.doe@example.org"), QStringLiteral("https://mail.example.org"));
    add(QStringLiteral("Intranet"), work, QStringLiteral("jdoe"), QStringLiteral("https://intranet.example.org"));
    for (const auto &odd : oddNames())
        add(odd.second, work, QStringLiteral("jdoe"), QStringLiteral("https://example.org/") + odd.first);
    add(QStringLiteral("Airline"), travel, QStringLiteral("jdoe"), QStringLiteral("https://air.example.com"));
    FileCipher::writeFile512(db.toBytes(), file, PwdWindow::driveKey().constData());
}

struct Form {
    const char *name;
    // Builds the form in the language `code` (its catalogue is installed and
    // the layout direction set), brings it into each state worth checking
    // and calls `check` in each.
    std::function<void(const QString &code, const Check &check)> open;
};

// Every form and page of the program. A new form or dialog joins the check
// by a row here: build it as its caller does, fill what its caller fills,
// and call `check` once per page (or state) that shows other texts.
const QList<Form> &forms()
{
    static const QList<Form> all{
        {"MainWindow",
         [](const QString &code, const Check &check) {
             LoginSession s({QStringLiteral("-lang"), code});
             // The tips page has a row of its own.
             s.options.settings = {{QStringLiteral("doNotShowHowTo"), true}};
             QVERIFY(s.start());
             s.w->show();
             check(s.w.get(), QStringLiteral("login"));
             s.login(s.options.password);
             QCOMPARE(s.ui()->centralStackedWidget->currentIndex(), 1);
             check(s.w.get(), QStringLiteral("explorer"), true);
             // The status bar with a six-digit count of files and each odd name.
             ZORVault *vault = LoginSession::vault(QStringLiteral("USB Flash Drive"));
             QVERIFY(vault);
             for (int i = 0; i < 123456; ++i)
                 vault->addFile()->SetCurrentSize(1048576);
             for (const auto &odd : oddNames()) {
                 vault->SetName(odd.second);
                 s.w->updateView(vault);
                 check(s.w.get(), QStringLiteral("explorer-") + odd.first);
             }
         }},
        {"VennoxRegisterDialog", [](const QString &, const Check &check) {
             VennoxRegisterDialog d(nullptr);
             check(&d, {});
         }},
        {"vennox_eula", [](const QString &, const Check &check) {
             vennox_eula d(nullptr);
             check(&d, {});
         }},
        {"vennox_howto", [](const QString &, const Check &check) {
             vennox_howto d(nullptr);
             check(&d, {});
         }},
        {"TWLiteCreatePasswordDialog", [](const QString &, const Check &check) {
             QString unused;
             TWLiteCreatePasswordDialog d(unused, nullptr);
             check(&d, {});
         }},
        {"SelectDeviceDialog", [](const QString &, const Check &check) {
             SelectDeviceDialog d(nullptr);
             d.populateDeviceList({QStringLiteral("sdb Vennox USB Flash Drive 4C530001234567")});
             check(&d, {});
         }},
        {"EjectStickDialog", [](const QString &, const Check &check) {
             EjectStickDialog d(nullptr);
             check(&d, {});
         }},
        {"PleaseWaitDialog", [](const QString &, const Check &check) {
             PleaseWaitDialog d(nullptr);
             check(&d, {});
         }},
        {"ZORProgressDialog", [](const QString &, const Check &check) {
             ZORProgressDialog d(nullptr);
             check(&d, {});
             // As a transfer of several items feeds it: the task line with the
             // item's percentage, and an estimate of six digits (hours).
             for (const auto &odd : oddNames()) {
                 d.reset();
                 d.setTotalSize(1000000000000000ULL);
                 d.setMainProgressVisible(true);
                 d.setRemainSize(1000000000000000ULL);
                 d.setCurItemSize(1000000000000000ULL);
                 d.setItemValue(0);
                 d.setTaskInformation(QCoreApplication::translate("MainWindowClass", "Encrypting..."),
                                      Folders + odd.second);
                 d.setItemValue(100);
                 d.setItemValue(1);
                 check(&d, QStringLiteral("running-") + odd.first);
             }
         }},
        {"ItemsProgressDialog", [](const QString &, const Check &check) {
             // Vault items dropped on another folder: the line names each item.
             ItemsProgressDialog d(123456, nullptr);
             check(&d, {});
             d.setValue(12345);
             for (const auto &odd : oddNames()) {
                 d.setItem(QCoreApplication::translate("MainWindowClass", "Copying Item..."), Folders + odd.second);
                 check(&d, QStringLiteral("running-") + odd.first);
             }
         }},
        {"ReplaceQuestion", [](const QString &, const Check &check) {
             // The question a transfer asks for a name the target holds already.
             for (const auto &odd : oddNames()) {
                 ZORMessageBox box(QMessageBox::Question, ProductInfo::title(),
                                   QCoreApplication::translate("MainWindow", "%1 already contains a file name '")
                                           .arg(ProductInfo::title()) +
                                       odd.second +
                                       QCoreApplication::translate("MainWindow",
                                                                   "'. Would you like to replace the existing file?"),
                                   QMessageBox::NoButton, nullptr);
                 for (const char *caption : {" Yes ", "Yes to All", " No "})
                     box.addButton(QCoreApplication::translate("MainWindowClass", caption), QMessageBox::ActionRole);
                 check(&box, odd.first);
             }
         }},
        {"ListBox", [](const QString &, const Check &check) {
             // The end box of a command that left many entries as they are:
             // its first line above, the entries in a list that scrolls.
             QStringList lines;
             for (int i = 0; i < 100; ++i)
                 for (const auto &odd : oddNames())
                     lines << QLatin1Char('[') + Folders + odd.second + QLatin1Char(']');
             ZORMessageBox box(QMessageBox::Warning, ProductInfo::title(),
                               QCoreApplication::translate("MainWindow", "These were left as they are:") +
                                   QStringLiteral("\n\n") + lines.join(QLatin1Char('\n')),
                               QMessageBox::NoButton, nullptr);
             box.addButton(QCoreApplication::translate("MainWindowClass", "OK"), QMessageBox::AcceptRole);
             check(&box, {});
         }},
        {"ConfirmFileDeleteDialog", [](const QString &, const Check &check) {
             ConfirmFileDeleteDialog d(nullptr);
             d.setWindowTitle(QStringLiteral("Vennox Veltrane V2.0 - Confirm file delete"));
             check(&d, {});
         }},
        {"RestoreDialog", [](const QString &, const Check &check) {
             // The working drive's backup and another drive's, as Restore Data lists them.
             QTemporaryDir root;
             for (const QString &serial : {QStringLiteral("4C530001234567"), QStringLiteral("AAAA1111")}) {
                 QDir().mkpath(root.path() + QLatin1Char('/') + serial);
                 QSettings date(root.path() + QLatin1Char('/') + serial + QStringLiteral("/backup.zor"),
                                QSettings::IniFormat);
                 date.setValue(QStringLiteral("Backup/BackupDate"), QStringLiteral("13 Dec 2026"));
             }
             RestoreDialog d(root.path(), QStringLiteral("4C530001234567"), nullptr);
             d.setWindowTitle(QStringLiteral("Vennox Veltrane V2.0- Choose the backup to restore"));
             check(&d, {});
         }},
        {"AboutDialog", [](const QString &, const Check &check) {
             AboutDialog d(nullptr);
             check(&d, {});
         }},
        {"ChangePasswordDialog", [](const QString &, const Check &check) {
             ChangePasswordDialog d(nullptr);
             check(&d, {});
         }},
        {"OptionsDialog", [](const QString &, const Check &check) {
             OptionsDialog d(nullptr);
             check(&d, {});
         }},
        {"SelectFolderDialog", [](const QString &, const Check &check) {
             SelectFolderDialog d(nullptr);
             check(&d, {});
         }},
        {"SelectVaultDialog", [](const QString &, const Check &check) {
             SelectVaultDialog d({QStringLiteral("Documents"), QStringLiteral("Photos")}, nullptr);
             check(&d, {});
         }},
        {"Vir_KeyPad_Dialog", [](const QString &, const Check &check) {
             Vir_KeyPad_Dialog d(QString(), nullptr);
             check(&d, {});
         }},
        {"ZorVaultProperty", [](const QString &, const Check &check) {
             ZorVaultProperty d(nullptr);
             check(&d, {});
         }},
        {"pwdprogressDialog", [](const QString &, const Check &check) {
             pwdprogressDialog d(nullptr);
             check(&d, {});
             for (const auto &odd : oddNames()) {
                 d.reset();
                 d.setTaskInformation(QStringLiteral("Exporting accounts to ") + Folders + odd.second);
                 d.setMainValue(100);
                 check(&d, QStringLiteral("running-") + odd.first);
             }
         }},
        {"PwdManagerDialog", [](const QString &, const Check &check) {
             QTemporaryDir folder;
             PwdManagerDialog d(folder.filePath(QStringLiteral("pwd.dat")), nullptr, folder.path(), nullptr);
             check(&d, {});
         }},
        {"PwdManagerDialog", [](const QString &, const Check &check) {
             // A store in use: a group open, an account chosen, its details shown.
             QTemporaryDir folder;
             const QString file = folder.filePath(QStringLiteral("pwd.dat"));
             writeStore(file);
             PwdManagerDialog d(file, PwdWindow::keyCopy(), folder.path(), nullptr);
             d.show();
             QTreeWidget *groups = d.ui->GroupView;
             QTreeWidgetItem *work = groups->findItems(QStringLiteral("Work"), Qt::MatchExactly).value(0);
             QVERIFY(work);
             groups->setCurrentItem(work);
             work->setSelected(true);
             QTreeWidget *accounts = d.ui->EntryView;
             QVERIFY(accounts->topLevelItemCount() > 3);
             accounts->setCurrentItem(accounts->topLevelItem(0));
             accounts->topLevelItem(0)->setSelected(true);
             check(&d, QStringLiteral("store"), true);
         }},
        {"EditGroupDialog", [](const QString &, const Check &check) {
             QTemporaryDir folder;
             PwdManagerDialog manager(folder.filePath(QStringLiteral("pwd.dat")), nullptr, folder.path(), nullptr);
             EditGroupDialog d(manager.database, &manager, true);
             check(&d, {});
         }},
        {"ZORBrowseFolderDialog", [](const QString &, const Check &check) {
             ZORBrowseFolderDialog d(nullptr);
             check(&d, {});
         }},
        {"EditEntryDlg", [](const QString &, const Check &check) {
             PwdDatabase db;
             CListGroup *group = db.addGroup(nullptr);
             group->title = QStringLiteral("Favorite Web Sites");
             CListEntry entry;
             entry.groupId = group->id;
             EditEntryDlg d(&db, &entry, nullptr, true);
             d.setWindowTitle(QStringLiteral("Create Account"));
             check(&d, {});
             // The strength word and the caps-lock warning show only later.
             d.lnePassword->setText(QStringLiteral("Abcdefg1!"));
             d.lblCapsLock->show();
             check(&d, QStringLiteral("aids"));
         }},
        {"EditEntryDlg", [](const QString &, const Check &check) {
             // Edit Account: the stored password's strength shows at once.
             PwdDatabase db;
             CListGroup *group = db.addGroup(nullptr);
             group->title = QStringLiteral("Favorite Web Sites");
             CListEntry entry;
             entry.groupId = group->id;
             entry.title = QStringLiteral("Mail");
             entry.password = QStringLiteral("Tr4vel!Pass");
             EditEntryDlg d(&db, &entry, nullptr, true);
             check(&d, QStringLiteral("stored"));
         }},
        {"CAdvanceSearchDlg", [](const QString &, const Check &check) {
             PwdDatabase db;
             CListGroup *group = db.addGroup(nullptr);
             group->title = QStringLiteral("Favorite Web Sites");
             CAdvanceSearchDlg d(&db, group, nullptr, true);
             check(&d, {});
         }},
        {"UpdateConfigDialog", [](const QString &, const Check &check) {
             QTemporaryDir folder;
             UpdateConfigDialog d(folder.path(), nullptr);
             d.setWindowTitle(ProductInfo::title() + MainWindow::tr(" - Update Configuration"));
             check(&d, {});
         }},
        {"ZORFileDialog", [](const QString &, const Check &check) {
             // Add File(s): files, and folders taken whole, in the list and in details.
             QTemporaryDir folder;
             ZORFileDialog d(nullptr, QCoreApplication::translate("MainWindow", " - Select Files to Encrypt"),
                             folder.path(), QString());
             d.setFileMode(QFileDialog::ExistingFiles);
             d.setLabelText(QFileDialog::Accept, QCoreApplication::translate("MainWindow", "Encrypt"));
             d.setFoldersSelectable(true);
             check(&d, QStringLiteral("files"));
             d.setViewMode(QFileDialog::Detail);
             check(&d, QStringLiteral("files-details"));
         }},
        {"ZORFileDialog", [](const QString &, const Check &check) {
             // A folder for a vault, a backup or what is saved from a vault.
             QTemporaryDir folder;
             ZORFileDialog d(nullptr, QCoreApplication::translate("MainWindow", "Please select a location for your new vault:"),
                             QString(), QString());
             d.setFileMode(QFileDialog::Directory);
             d.setDirectory(folder.path());
             d.setOption(QFileDialog::ShowDirsOnly);
             d.setAcceptMode(QFileDialog::AcceptSave);
             check(&d, QStringLiteral("folder"));
         }},
        {"UpdateAvailableDialog", [](const QString &, const Check &check) {
             UpdateAvailableDialog d(nullptr);
             d.setWindowTitle(ProductInfo::title() + MainWindow::tr(" - New Version Available"));
             d.SetReleaseNotes(QStringLiteral("<b>5.5.0</b><br>Faster vaults."));
             check(&d, {});
         }},
    };
    return all;
}

// The combo's eleven languages and the Dutch catalogue, which "-lang" reaches.
const QStringList languages{"en_US", "de_DE", "es_ES", "fr_FR", "it_IT", "ko_KO", "ja_JP",
                            "pt_PT", "zh_CN", "zh_TW", "ar_AR", "nl_NL"};
// Texts known to be cut still, as "form/widget": reported, not failed, until
// their forms are mended. Never add to this list; a new form must fit.
const QStringList stillCut{
};

bool isStillCut(const QString &finding)
{
    for (const QString &known : stillCut) {
        const QString form = known.section(QLatin1Char('/'), 0, 0);
        const QString widget = known.section(QLatin1Char('/'), 1);
        if (finding.startsWith(QStringLiteral("form %1, widget %2 (").arg(form, widget)))
            return true;
    }
    return false;
}

// Pictures of these are kept for a look by eye.
const QStringList pictured{"en_US", "de_DE", "ar_AR", "ko_KO"};

} // namespace

// Every text of every form, whole and drawable, in every language.
class TstTextsFit : public QObject
{
    Q_OBJECT

private slots:
    // The file dialogs' models are let go only once their threads answer,
    // through the event loop; a thread still at work when the application
    // object goes would use what is freed under it.
    void cleanupTestCase() { QTRY_COMPARE_WITH_TIMEOUT(FileModelRetirement::waiting(), 0, 60000); }

    void initTestCase()
    {
        FontSubstitutes::install();
        // The program sets no font of its own: it shows in the desktop's, on
        // a desktop without settings of its own the generic "Sans Serif" at
        // 9 points. The offscreen platform has no desktop to ask and would
        // measure in another font.
        QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
        // A menu is a window of its own: unless its window gives it a font, it
        // shows in the application's. Made odd here, such a menu stands out.
        QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 8), "QMenu");
        QDir().mkpath(QStringLiteral(TW_PICTURES_DIR));
    }

    void allForms_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString &code : languages)
            QTest::newRow(qPrintable(code)) << code;
    }

    // One process per language (see CMakeLists.txt); all forms in each.
    void allForms()
    {
        QFETCH(QString, code);
        // Qt's own catalogue beneath the program's, as the program loads them.
        QtCatalogue qtTexts;
        MainWindow::loadQtCatalogue(&qtTexts, code);
        QCoreApplication::installTranslator(&qtTexts);
        QTranslator translator;
        QVERIFY(code == QLatin1String("en_US") ||
                translator.load(QStringLiteral(":/res/tarn-well_") + code + QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&translator);
        QStringList cuts;
        for (const Form &form : forms()) {
            const QString name = QString::fromLatin1(form.name);
            // Set for each form: a window that closes may have set it back.
            QGuiApplication::setLayoutDirection(code.startsWith(QLatin1String("ar")) ? Qt::RightToLeft
                                                                                     : Qt::LeftToRight);
            const auto picture = [&](QWidget *w, const QString &where) {
                if (!pictured.contains(code))
                    return;
                QString file = where + QLatin1Char('_') + code + QStringLiteral(".png");
                file.replace(QLatin1Char('/'), QLatin1Char('-'));
                file.replace(QLatin1Char(' '), QLatin1Char('-'));
                w->grab().save(QStringLiteral(TW_PICTURES_DIR "/") + file);
            };
            form.open(code, Check{[&](QWidget *w, const QString &page, bool menus) {
                          const QString where = page.isEmpty() ? name : name + QLatin1Char('/') + page;
                          w->show();
                          QApplication::processEvents();
                          cuts << TextFit::check(w, where, code);
                          picture(w, where);
                          if (menus)
                              cuts << TextFit::checkMenus(w, where, code, [&](QMenu *menu, const QString &menuName) {
                                  picture(menu, where + QLatin1Char('/') + menuName);
                              });
                      }});
            if (QTest::currentTestFailed())
                return;
        }
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::removeTranslator(&qtTexts);
        for (const QString &cut : cuts)
            qInfo().noquote() << (isStillCut(cut) ? QStringLiteral("still cut: ") : QString()) + cut;
        cuts.erase(std::remove_if(cuts.begin(), cuts.end(), isStillCut), cuts.end());
        QVERIFY2(cuts.isEmpty(), qPrintable(QStringLiteral("%1 texts are cut or cannot be drawn; each is listed above")
                                                .arg(cuts.size())));
    }
};

QTEST_MAIN(TstTextsFit)
#include "tst_textsfit.moc"
