#include "AboutDialog.h"
#include "CAdvanceSearchDlg.h"
#include "ChangePasswordDialog.h"
#include "ConfirmFileDeleteDialog.h"
#include "EditEntryDlg.h"
#include "EditGroupDialog.h"
#include "EjectStickDialog.h"
#include "FontSubstitutes.h"
#include "LoginSession.h"
#include "OptionsDialog.h"
#include "PleaseWaitDialog.h"
#include "ProductInfo.h"
#include "PwdManagerDialog.h"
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
#include "ZORInputDialog.h"
#include "ZORProgressDialog.h"
#include "ZorVaultProperty.h"
#include "vennox_eula.h"
#include "vennox_howto.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace
{

// Runs the texts-fit check on a shown form, under the name of the form and,
// when the form has several, of the page it shows.
using Check = std::function<void(QWidget *form, const QString &page)>;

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
             check(s.w.get(), QStringLiteral("explorer"));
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
         }},
        {"PwdManagerDialog", [](const QString &, const Check &check) {
             QTemporaryDir folder;
             PwdManagerDialog d(folder.filePath(QStringLiteral("pwd.dat")), nullptr, folder.path(), nullptr);
             check(&d, {});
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
    void initTestCase()
    {
        FontSubstitutes::install();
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
            form.open(code, [&](QWidget *w, const QString &page) {
                const QString where = page.isEmpty() ? name : name + QLatin1Char('/') + page;
                w->show();
                QApplication::processEvents();
                cuts << TextFit::check(w, where, code);
                if (pictured.contains(code)) {
                    QString file = where + QLatin1Char('_') + code + QStringLiteral(".png");
                    file.replace(QLatin1Char('/'), QLatin1Char('-'));
                    w->grab().save(QStringLiteral(TW_PICTURES_DIR "/") + file);
                }
            });
            if (QTest::currentTestFailed())
                return;
        }
        QCoreApplication::removeTranslator(&translator);
        for (const QString &cut : cuts)
            qInfo().noquote() << (isStillCut(cut) ? QStringLiteral("still cut: ") : QString()) + cut;
        cuts.erase(std::remove_if(cuts.begin(), cuts.end(), isStillCut), cuts.end());
        QVERIFY2(cuts.isEmpty(), qPrintable(QStringLiteral("%1 texts are cut or cannot be drawn; each is listed above")
                                                .arg(cuts.size())));
    }
};

QTEST_MAIN(TstTextsFit)
#include "tst_textsfit.moc"
