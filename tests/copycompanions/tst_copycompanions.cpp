#include "CopyCompanions.h"
#include "FileFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/types.h>

// What lies beside a working copy: an application's own files, the program's
// temporaries, or what the user saved there.
class TstCopyCompanions : public QObject
{
    Q_OBJECT

private slots:
    void companion_data()
    {
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("companion");
        const QString doc = QStringLiteral("report.txt");
        QTest::newRow("vim swap") << doc << ".report.txt.swp" << true;
        QTest::newRow("vim second swap") << doc << ".report.txt.swo" << true;
        QTest::newRow("vim swap after .swa") << doc << ".report.txt.svz" << true;
        QTest::newRow("vim swap, last") << doc << ".report.txt.sww" << true;
        QTest::newRow("vim write test") << doc << "4913" << true;
        QTest::newRow("vim write test, next") << doc << "5036" << true;
        QTest::newRow("backup") << doc << "report.txt~" << true;
        QTest::newRow("emacs auto-save") << doc << "#report.txt#" << true;
        QTest::newRow("emacs lock") << doc << ".#report.txt" << true;
        QTest::newRow("emacs numbered backup") << doc << "report.txt.~12~" << true;
        QTest::newRow("office lock") << doc << ".~lock.report.txt#" << true;
        QTest::newRow("office owner") << "report.docx"
                                      << "~$port.docx" << true;
        QTest::newRow("office owner, short") << "a.doc"
                                             << "~$a.doc" << true;
        QTest::newRow("kate swap") << doc << ".report.txt.kate-swp" << true;
        QTest::newRow("the copy itself") << doc << doc << false;
        QTest::newRow("another case") << doc << "Report.txt" << false;
        QTest::newRow("a save as") << doc << "report v2.txt" << false;
        QTest::newRow("another document's swap") << doc << ".other.txt.swp" << false;
        QTest::newRow("swap of a longer name") << doc << ".report.txt.bak.swp" << false;
        QTest::newRow("not a swap letter") << doc << ".report.txt.sxp" << false;
        QTest::newRow("a number") << doc << "4914" << false;
        QTest::newRow("a signed number") << doc << "+4913" << false;
        QTest::newRow("an editor's new file") << doc << ".goutputstream-AB12CD" << false;
        QTest::newRow("tilde of another") << doc << "other.txt~" << false;
        QTest::newRow("numbered, not a number") << doc << "report.txt.~x~" << false;
        QTest::newRow("no copy name") << ""
                                      << ".swp" << false;
    }
    void companion()
    {
        QFETCH(QString, copy);
        QFETCH(QString, name);
        QFETCH(bool, companion);
        QCOMPARE(CopyCompanions::isCompanion(copy, name), companion);
    }

    // A companion belongs to its own document, whichever document of the
    // folder that is; one whose document is not there is the user's file.
    void companionAmong_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("companion");
        const QStringList folder{"report.txt", "notes.txt", "notes.odt", "Letter.docx"};
        QTest::newRow("vim swap of a second document") << folder << ".notes.txt.swp" << true;
        QTest::newRow("office lock of a second document") << folder << ".~lock.notes.odt#" << true;
        QTest::newRow("office owner of a second document") << folder << "~$tter.docx" << true;
        QTest::newRow("emacs numbered backup") << folder << "notes.txt.~2~" << true;
        QTest::newRow("hidden backup") << folder << ".notes.txt~" << true;
        QTest::newRow("emacs auto-save") << folder << "#notes.odt#" << true;
        QTest::newRow("kate swap") << folder << ".notes.odt.kate-swp" << true;
        QTest::newRow("vim write test") << folder << "4913" << true;
        QTest::newRow("swap of no document there") << folder << ".gone.txt.swp" << false;
        QTest::newRow("lock of no document there") << folder << ".~lock.gone.odt#" << false;
        QTest::newRow("another case of a document") << folder << "NOTES.TXT" << false;
        QTest::newRow("a document itself") << folder << "notes.txt" << false;
        QTest::newRow("tilde alone") << folder << "~" << false;
        QTest::newRow("hashes alone") << folder << "##" << false;
    }
    void companionAmong()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, name);
        QFETCH(bool, companion);
        QSet<QString> all(names.cbegin(), names.cend());
        all.insert(name);
        QCOMPARE(CopyCompanions::isCompanionAmong(name, all), companion);
    }

    void ownTemporary_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("own");
        QTest::newRow("copy being deciphered") << ".{0b7f2c8e-1d3a-4c5b-9e6f-7a8b9c0d1e2f}.tmp" << true;
        QTest::newRow("content compared") << ".0b7f2c8e1d3a4c5b9e6f7a8b9c0d1e2f" << true;
        QTest::newRow("drive writer") << "report.txt.tarnwell-tmp-a1B2c3" << true;
        QTest::newRow("user's tmp") << "notes.tmp" << false;
        QTest::newRow("user's hidden") << ".hidden" << false;
        QTest::newRow("short hex") << ".0b7f2c8e" << false;
        QTest::newRow("writer mark alone") << ".tarnwell-tmp-a1B2c3" << false;
    }
    void ownTemporary()
    {
        QFETCH(QString, name);
        QFETCH(bool, own);
        QCOMPARE(CopyCompanions::isOwnTemporary(name), own);
    }

    // A copy's folder holding everything an application, the program and the
    // user may leave there, and what a stranger may put there, in folders
    // made there too: only regular files of the user are saved, at any depth,
    // nothing reached through a link; the look at writers names no companion
    // and no folder. Removing all but the saved files leaves just those.
    void folderHolding()
    {
        QTemporaryDir base;
        const QString folder = base.filePath("copy");
        QVERIFY(QDir().mkpath(folder));
        QTemporaryDir outside;
        writeFixture(outside.filePath("elsewhere.txt"), "not in the folder");
        const auto at = [&](const QString &name) { return folder + QLatin1Char('/') + name; };
        writeFixture(at("report.txt"), "the copy");
        writeFixture(at(".report.txt.swp"), "swap");
        writeFixture(at(".~lock.report.txt#"), "lock");
        writeFixture(at("report.txt~"), "backup");
        writeFixture(at("Report.TXT"), "another case");
        writeFixture(at("report v2.txt"), "saved as");
        writeFixture(at(".report v2.txt.swp"), "the second document's swap");
        writeFixture(at(".{0b7f2c8e-1d3a-4c5b-9e6f-7a8b9c0d1e2f}.tmp"), "own");
        QVERIFY(QFile::link(outside.filePath("elsewhere.txt"), at("link.txt")));
        QVERIFY(QFile::link(outside.path(), at("linked folder")));
        const QString deep = QStringLiteral("inner/1/2/3/4/5/6/7/8/9");
        QVERIFY(QDir().mkpath(at(deep)));
        writeFixture(at("inner/deep.txt"), "in a folder");
        writeFixture(at("inner/.deep.txt.swp"), "its swap");
        writeFixture(at("inner/.~lock.gone.odt#"), "a lock without its document");
        writeFixture(at(deep + "/bottom.txt"), "ten levels down");
        QVERIFY(QFile::link(outside.path(), at("inner/computer")));
        QCOMPARE(::mkfifo(QFile::encodeName(at("inner/pipe")).constData(), 0600), 0);
        // The program's own folder, for a second name, is not the user's.
        QVERIFY(QDir().mkpath(at(".0b7f2c8e1d3a4c5b9e6f7a8b9c0d1e2f")));
        writeFixture(at(".0b7f2c8e1d3a4c5b9e6f7a8b9c0d1e2f/report v2.txt"), "a second name");

        const QStringList saved{"Report.TXT", "inner/.~lock.gone.odt#", "inner/1/2/3/4/5/6/7/8/9/bottom.txt",
                                "inner/deep.txt", "report v2.txt"};
        QCOMPARE(CopyCompanions::savedBeside(folder, "report.txt"), saved);
        QStringList looked = CopyCompanions::lookedAt(folder, "report.txt");
        QCOMPARE(looked.first(), at("report.txt"));
        looked.sort();
        QStringList expected{at("report.txt"), at(".{0b7f2c8e-1d3a-4c5b-9e6f-7a8b9c0d1e2f}.tmp")};
        for (const QString &path : saved)
            expected << at(path);
        expected.sort();
        QCOMPARE(looked, expected);
        // A folder that is not there holds nothing; the copy is still asked about.
        QCOMPARE(CopyCompanions::savedBeside(base.filePath("gone"), "report.txt"), QStringList());
        QCOMPARE(CopyCompanions::lookedAt(base.filePath("gone"), "report.txt"),
                 QStringList{base.filePath("gone") + "/report.txt"});

        CopyCompanions::removeAllBut(folder, saved);
        QStringList left;
        CopyCompanions::walk(folder, QString(), [&](const CopyCompanions::Entry &entry) {
            if (!S_ISDIR(entry.status.st_mode))
                left << entry.below;
            return true;
        });
        left.sort();
        QCOMPARE(left, saved);
        QCOMPARE(readAll(at(deep + "/bottom.txt")), QByteArray("ten levels down"));
        QCOMPARE(readAll(outside.filePath("elsewhere.txt")), QByteArray("not in the folder"));
    }
};

QTEST_APPLESS_MAIN(TstCopyCompanions)
#include "tst_copycompanions.moc"
