/*
 * Tests the question before a file is deleted: its form, its answers and the storing of the wish
 * not to be asked again. The files live in a system folder inside a temporary directory, where the
 * settings file is enciphered and the work copy beside it is plain ini text. saveSetting() leaves
 * its result in the work copy, and DriveSettings::encryptBack() afterwards carries it into the
 * settings file. The last test runs that whole chain in order, from the dialog to the deciphered
 * settings.
 */
#include "ConfirmFileDeleteDialog.h"
#include "FileCipherFixtures.h"
#include "FileFixtures.h"
#include "ModalDriver.h"
#include "platform/DriveSettings.h"
#include "platform/ZORException.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
// Stands in for the main window's lock signal.
class Locker : public QObject
{
    Q_OBJECT
signals:
    // A class with Q_OBJECT inside a .cpp file needs the moc output included at the end of that
    // file.
    void appLocked();
};

// Three groups, of which only DoNotAsk is expected to change. The other keys show whether the rest
// of the settings is carried along.
const QByteArray DriveIni = "[MainWindow]\ngeometry=10 20 800 600\n\n"
                            "[Settings]\nDoNotAsk=false\nencryptionMethod=3\nlanguage=de\n\n"
                            "[Update]\nlastCheck=2024-01-02\n";

// Compares settings by key, such as "Settings/DoNotAsk", so the order of the groups and blank
// lines in the file make no difference.
QMap<QString, QVariant> keysOf(const QString &iniPath)
{
    QSettings ini(iniPath, QSettings::IniFormat);
    QMap<QString, QVariant> keys;
    for (const QString &key : ini.allKeys())
        keys.insert(key, ini.value(key));
    return keys;
}

// The expected text takes the same way through QSettings as the real file, so both sides hold
// values of the same kind. The map has its own copies, and the folder may vanish on return.
QMap<QString, QVariant> keysOfText(const QByteArray &text)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.ini"));
    writeFile(path, text);
    return keysOf(path);
}
} // namespace

class TstConfirmFileDelete : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString systemFolder() const { return m_dir.path() + QStringLiteral("/System Files"); }
    QString settingsFile() const { return systemFolder() + QStringLiteral("/tarnwellconfig.zor"); }
    QString workCopy() const { return systemFolder() + QStringLiteral("/tempconfig.zor"); }

private slots:
    void init()
    {
        // m_dir lasts as long as the test object, so every row has to start by emptying the folder
        // the row before it filled.
        QDir(systemFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(systemFolder()));
    }

    void formAsBuilt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("text");
        QTest::newRow("label") << "label" << QRect(30, 14, 300, 48) << "Are you sure you want to delete the file?";
        // The apostrophe is U+2019, so a label with the plain ASCII one would not match.
        QTest::newRow("chkDoNotAsk") << "chkDoNotAsk" << QRect(30, 66, 310, 24)
                                     << QStringLiteral("Don") + QChar(0x2019) + QStringLiteral("t ask this question again.");
        QTest::newRow("btnYes") << "btnYes" << QRect(97, 104, 75, 23) << "Yes";
        QTest::newRow("btnNo") << "btnNo" << QRect(187, 104, 75, 23) << "No";
    }
    void formAsBuilt()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QString, text);
        ConfirmFileDeleteDialog dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("ConfirmFileDeleteDialog"));
        QCOMPARE(dialog.size(), QSize(360, 142));
        QCOMPARE(dialog.windowTitle(), QString());
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(!dialog.getDoNotCheck());
        auto *widget = dialog.findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), rect);
        QCOMPARE(widget->font().pointSize(), 12);
        // Label, check box and buttons have no common base class with a text(), but each has a
        // property of that name.
        const QString shown = widget->property("text").toString();
        QCOMPARE(shown, text);
    }

    void answers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<int>("result");
        QTest::newRow("yes") << "btnYes" << false << int(QDialog::Accepted);
        QTest::newRow("yes, do not ask") << "btnYes" << true << int(QDialog::Accepted);
        QTest::newRow("no") << "btnNo" << false << int(QDialog::Rejected);
        QTest::newRow("no, do not ask") << "btnNo" << true << int(QDialog::Rejected);
        // An empty button name stands for the lock signal. The dialog is then rejected like a No,
        // and the tick made before is still reported.
        QTest::newRow("lock") << "" << true << int(QDialog::Rejected);
    }
    void answers()
    {
        QFETCH(QString, answer);
        QFETCH(bool, tick);
        QFETCH(int, result);
        Locker locker;
        ConfirmFileDeleteDialog dialog;
        connect(&locker, &Locker::appLocked, &dialog, &QDialog::reject);
        ModalDriver driver;
        // The steps have to be handed over before exec(), which does not return until one of them
        // has closed the dialog.
        driver.expectClass(QStringLiteral("ConfirmFileDeleteDialog")).run([&](QWidget *window) {
            // A check box answers to clicks on its box and text, not on its whole width, so the
            // click aims near the left edge instead of the default centre.
            if (tick)
                QTest::mouseClick(window->findChild<QCheckBox *>(QStringLiteral("chkDoNotAsk")), Qt::LeftButton,
                                  Qt::NoModifier, QPoint(5, 8));
            if (answer.isEmpty())
                emit locker.appLocked();
            else
                QTest::mouseClick(window->findChild<QPushButton *>(answer), Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), result);
        QCOMPARE(dialog.getDoNotCheck(), tick);
    }

    // The work copy after saveSetting(), by what the system folder held.
    void saveSetting_data()
    {
        QTest::addColumn<QByteArray>("settingsFile");
        QTest::addColumn<QByteArray>("workCopy");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray enciphered = encipheredByFile(DriveIni);
        QByteArray expected = DriveIni;
        expected.replace("DoNotAsk=false", "DoNotAsk=true");
        QTest::newRow("settings file") << enciphered << QByteArray() << expected;
        // A work copy that is already there is the one continued: its own key stays, the flag is
        // added, and nothing from the settings file is mixed in.
        QTest::newRow("work copy wins") << enciphered << QByteArray("[Update]\nlastCheck=x\n")
                                        << QByteArray("[Update]\nlastCheck=x\n\n[Settings]\nDoNotAsk=true\n");
        QTest::newRow("neither") << QByteArray() << QByteArray() << QByteArray("[Settings]\nDoNotAsk=true\n");
        // Cut short: counts as missing, nothing half-read is carried on, and
        // the file is kept aside as it was.
        QTest::newRow("truncated") << enciphered.left(enciphered.size() - 20) << QByteArray()
                                   << QByteArray("[Settings]\nDoNotAsk=true\n");
        // A file enciphered with another key is treated like the cut one: nothing is taken over
        // and the file is set aside.
        QTest::newRow("other key") << encipheredByFile(DriveIni, QByteArray(64, 'k')) << QByteArray()
                                   << QByteArray("[Settings]\nDoNotAsk=true\n");
    }
    void saveSetting()
    {
        // These locals hide the member functions of the same names, hence the this-> in the calls
        // below.
        QFETCH(QByteArray, settingsFile);
        QFETCH(QByteArray, workCopy);
        QFETCH(QByteArray, expected);
        // An empty column means that the file does not exist, not that it exists with no content.
        if (!settingsFile.isEmpty())
            writeFixture(this->settingsFile(), settingsFile);
        if (!workCopy.isEmpty())
            writeFixture(this->workCopy(), workCopy);

        ConfirmFileDeleteDialog dialog;
        dialog.saveSetting(systemFolder());

        QCOMPARE(keysOf(this->workCopy()), keysOfText(expected));
        const bool damaged = QByteArray(QTest::currentDataTag()) == "truncated" ||
                             QByteArray(QTest::currentDataTag()) == "other key";
        // In the two damaged rows the old bytes must be found under the added suffix and no longer
        // under the usual name. In the others saveSetting() leaves the settings file as it was.
        const QString stored = this->settingsFile() + (damaged ? QStringLiteral(".unreadable") : QString());
        QCOMPARE(readAll(stored), settingsFile);
        QCOMPARE(QFileInfo::exists(this->settingsFile()), !settingsFile.isEmpty() && !damaged);
    }

    void unwritableWorkCopy()
    {
        const QByteArray enciphered = encipheredByFile(DriveIni);
        writeFixture(settingsFile(), enciphered);
        // A folder at the work copy's path cannot be opened as a file, whatever rights the test
        // runs with.
        QVERIFY(QDir().mkdir(workCopy()));
        ConfirmFileDeleteDialog dialog;
        QVERIFY_EXCEPTION_THROWN(dialog.saveSetting(systemFolder()), ZORException);
        // The failure must not cost the user the stored settings: the enciphered file keeps every
        // byte.
        QCOMPARE(readAll(settingsFile()), enciphered);
    }

    // The move's question as the main window asks it: title, lock, exec,
    // then the stored wish and the settings encrypted back.
    void confirmFileDeleteOrder()
    {
        writeFixture(settingsFile(), encipheredByFile(DriveIni));
        QWidget window;
        Locker locker;
        ModalDriver driver;
        // The title is matched in full, so it has to agree with the one put together below.
        driver.expectTitle(QStringLiteral("Vennox Veltrane V2.0 - Confirm file delete"))
            .tick(QStringLiteral("chkDoNotAsk"))
            .click(QStringLiteral("Yes"));
        bool answer = false;
        {
            // The inner block ends the dialog's life before the settings are encrypted back.
            ConfirmFileDeleteDialog dialog(&window);
            connect(&locker, &Locker::appLocked, &dialog, &QDialog::reject);
            dialog.setWindowTitle(QStringLiteral("%1 - Confirm file delete")
                                      .arg(QStringLiteral("Vennox Veltrane") + QStringLiteral(" V2.0")));
            answer = dialog.exec() == QDialog::Accepted;
            // A tick counts only together with Yes; after a No the wish is dropped.
            if (answer && dialog.getDoNotCheck())
                dialog.saveSetting(systemFolder());
        }
        DriveSettings(systemFolder()).encryptBack();
        QVERIFY(answer);
        // The plain work copy must be gone once its content is back in the enciphered file.
        QVERIFY(!QFileInfo::exists(workCopy()));
        const QString plain = m_dir.filePath(QStringLiteral("plain.ini"));
        writeFixture(plain, decipheredByFile(settingsFile()));
        QCOMPARE(QSettings(plain, QSettings::IniFormat).value(QStringLiteral("Settings/DoNotAsk")).toBool(), true);
        // This key was only in the settings file, so finding it here shows that the work copy was
        // started from that file and not from nothing.
        QCOMPARE(QSettings(plain, QSettings::IniFormat).value(QStringLiteral("Update/lastCheck")).toString(),
                 QStringLiteral("2024-01-02"));
    }
};

QTEST_MAIN(TstConfirmFileDelete)
#include "tst_confirmfiledelete.moc"
