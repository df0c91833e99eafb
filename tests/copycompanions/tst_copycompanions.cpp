#include "CopyCompanions.h"
#include "FileFixtures.h"
#include "FileUtils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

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
        QTest::addColumn<qint64>("size"); // 4 where the row gives none
        const QString doc = QStringLiteral("report.txt");
        QTest::newRow("vim swap") << doc << ".report.txt.swp" << true << qint64(4);
        QTest::newRow("vim second swap") << doc << ".report.txt.swo" << true << qint64(4);
        QTest::newRow("vim swap after .swa") << doc << ".report.txt.svz" << true << qint64(4);
        QTest::newRow("vim swap, last") << doc << ".report.txt.sww" << true << qint64(4);
        // vim makes its write test empty and removes it at once: a file of
        // that name with content is the user's.
        QTest::newRow("vim write test") << doc << "4913" << true << qint64(0);
        QTest::newRow("vim write test, next") << doc << "5036" << true << qint64(0);
        QTest::newRow("numbered record") << doc << "4913" << false << qint64(12);
        QTest::newRow("numbered record, next") << doc << "5036" << false << qint64(1);
        QTest::newRow("vim swap with content") << doc << ".report.txt.swp" << true << qint64(12288);
        QTest::newRow("backup") << doc << "report.txt~" << true << qint64(4);
        QTest::newRow("emacs auto-save") << doc << "#report.txt#" << true << qint64(4);
        QTest::newRow("emacs lock") << doc << ".#report.txt" << true << qint64(4);
        QTest::newRow("emacs numbered backup") << doc << "report.txt.~12~" << true << qint64(4);
        QTest::newRow("office lock") << doc << ".~lock.report.txt#" << true << qint64(4);
        QTest::newRow("office owner") << "report.docx"
                                      << "~$port.docx" << true << qint64(4);
        QTest::newRow("office owner, short") << "a.doc"
                                             << "~$a.doc" << true << qint64(4);
        QTest::newRow("kate swap") << doc << ".report.txt.kate-swp" << true << qint64(4);
        QTest::newRow("the copy itself") << doc << doc << false << qint64(4);
        QTest::newRow("another case") << doc << "Report.txt" << false << qint64(4);
        QTest::newRow("a save as") << doc << "report v2.txt" << false << qint64(4);
        QTest::newRow("another document's swap") << doc << ".other.txt.swp" << false << qint64(4);
        QTest::newRow("swap of a longer name") << doc << ".report.txt.bak.swp" << false << qint64(4);
        QTest::newRow("not a swap letter") << doc << ".report.txt.sxp" << false << qint64(4);
        QTest::newRow("a number") << doc << "4914" << false << qint64(0);
        QTest::newRow("a signed number") << doc << "+4913" << false << qint64(0);
        QTest::newRow("an editor's new file") << doc << ".goutputstream-AB12CD" << false << qint64(4);
        QTest::newRow("tilde of another") << doc << "other.txt~" << false << qint64(4);
        QTest::newRow("numbered, not a number") << doc << "report.txt.~x~" << false << qint64(4);
        QTest::newRow("no copy name") << ""
                                      << ".swp" << false << qint64(4);
    }
    void companion()
    {
        QFETCH(QString, copy);
        QFETCH(QString, name);
        QFETCH(bool, companion);
        QFETCH(qint64, size);
        QCOMPARE(CopyCompanions::isCompanion(copy, name, size), companion);
    }

    // A companion belongs to its own document, whichever document of the
    // folder that is; one whose document is not there is the user's file.
    void companionAmong_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("companion");
        QTest::addColumn<qint64>("size"); // 4 where the row gives none
        const QStringList folder{"report.txt", "notes.txt", "notes.odt", "Letter.docx"};
        QTest::newRow("vim swap of a second document") << folder << ".notes.txt.swp" << true << qint64(4);
        QTest::newRow("office lock of a second document") << folder << ".~lock.notes.odt#" << true << qint64(4);
        QTest::newRow("office owner of a second document") << folder << "~$tter.docx" << true << qint64(4);
        QTest::newRow("emacs numbered backup") << folder << "notes.txt.~2~" << true << qint64(4);
        QTest::newRow("hidden backup") << folder << ".notes.txt~" << true << qint64(4);
        QTest::newRow("emacs auto-save") << folder << "#notes.odt#" << true << qint64(4);
        QTest::newRow("kate swap") << folder << ".notes.odt.kate-swp" << true << qint64(4);
        QTest::newRow("vim write test") << folder << "4913" << true << qint64(0);
        QTest::newRow("numbered record") << folder << "4913" << false << qint64(3);
        QTest::newRow("numbered record, later") << folder << "5159" << false << qint64(3);
        QTest::newRow("swap of no document there") << folder << ".gone.txt.swp" << false << qint64(4);
        QTest::newRow("lock of no document there") << folder << ".~lock.gone.odt#" << false << qint64(4);
        QTest::newRow("another case of a document") << folder << "NOTES.TXT" << false << qint64(4);
        QTest::newRow("a document itself") << folder << "notes.txt" << false << qint64(4);
        QTest::newRow("tilde alone") << folder << "~" << false << qint64(4);
        QTest::newRow("hashes alone") << folder << "##" << false << qint64(4);
    }
    void companionAmong()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, name);
        QFETCH(bool, companion);
        QFETCH(qint64, size);
        QSet<QString> all(names.cbegin(), names.cend());
        all.insert(name);
        QCOMPARE(CopyCompanions::isCompanionAmong(name, all, size), companion);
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
        // QUuid writes lower case: a person's names in upper case are theirs.
        QTest::newRow("copy being deciphered, upper case") << ".{0B7F2C8E-1D3A-4C5B-9E6F-7A8B9C0D1E2F}.tmp" << false;
        QTest::newRow("content compared, upper case") << ".0B7F2C8E1D3A4C5B9E6F7A8B9C0D1E2F" << false;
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
        // A companion with a second name outside: unlinked, that name keeps it.
        QVERIFY(::link(QFile::encodeName(at("report.txt~")).constData(),
                       QFile::encodeName(outside.filePath("backup")).constData()) == 0);
        // vim's write test is empty; files of such names with content are
        // numbered records the user saved.
        writeFixture(at("5036"), QByteArray());
        writeFixture(at("4913"), "record 4913");

        writeFixture(at("Report.TXT"), "another case");
        writeFixture(at("report v2.txt"), "saved as");
        writeFixture(at(".report v2.txt.swp"), "the second document's swap");
        writeFixture(at(".{0b7f2c8e-1d3a-4c5b-9e6f-7a8b9c0d1e2f}.tmp"), "own");
        QVERIFY(QFile::link(outside.filePath("elsewhere.txt"), at("link.txt")));
        QVERIFY(QFile::link(outside.path(), at("linked folder")));
        const QString deep = QStringLiteral("inner/1/2/3/4/5/6/7/8/9");
        QVERIFY(QDir().mkpath(at(deep)));
        writeFixture(at("inner/deep.txt"), "in a folder");
        writeFixture(at("inner/5036"), "record 5036");
        // A file a killed wipe left under its wiping name is not the user's.
        writeFixture(at("inner/.{0b7f2c8e-1d3a-4c5b-9e6f-7a8b9c0d1e2f}.wiping"), "half wiped");
        writeFixture(at("inner/.deep.txt.swp"), "its swap");
        writeFixture(at("inner/.~lock.gone.odt#"), "a lock without its document");
        writeFixture(at(deep + "/bottom.txt"), "ten levels down");
        QVERIFY(QFile::link(outside.path(), at("inner/computer")));
        QCOMPARE(::mkfifo(QFile::encodeName(at("inner/pipe")).constData(), 0600), 0);
        // The program's own folder, for a second name, is not the user's.
        QVERIFY(QDir().mkpath(at(".0b7f2c8e1d3a4c5b9e6f7a8b9c0d1e2f")));
        writeFixture(at(".0b7f2c8e1d3a4c5b9e6f7a8b9c0d1e2f/report v2.txt"), "a second name");

        const QStringList saved{
            "4913",       "Report.TXT",     "inner/.~lock.gone.odt#", "inner/1/2/3/4/5/6/7/8/9/bottom.txt",
            "inner/5036", "inner/deep.txt", "report v2.txt"};
        QCOMPARE(CopyCompanions::savedBeside(folder, "report.txt"), saved);
        QStringList looked = CopyCompanions::lookedAt(folder, "report.txt");
        QCOMPARE(looked.first(), at("report.txt"));
        looked.sort();
        QStringList expected{at("report.txt"), at(".{0b7f2c8e-1d3a-4c5b-9e6f-7a8b9c0d1e2f}.tmp"),
                             at("inner/.{0b7f2c8e-1d3a-4c5b-9e6f-7a8b9c0d1e2f}.wiping")};
        for (const QString &path : saved)
            expected << at(path);
        expected.sort();
        QCOMPARE(looked, expected);
        // A folder that is not there holds nothing; the copy is still asked about.
        QCOMPARE(CopyCompanions::savedBeside(base.filePath("gone"), "report.txt"), QStringList());
        QCOMPARE(CopyCompanions::lookedAt(base.filePath("gone"), "report.txt"),
                 QStringList{base.filePath("gone") + "/report.txt"});

        CopyCompanions::removeAllBut(folder, "report.txt", saved);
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
        QCOMPARE(readAll(outside.filePath("backup")), QByteArray("backup"));
        QCOMPARE(readAll(at("4913")), QByteArray("record 4913"));
    }

    // While the lock wipes a copy's folder, a file with content is renamed
    // over vim's empty write test (an export saving its numbered records):
    // the wipe judges it as it finds it, and keeps it for the next login.
    void renamedOverCompanion()
    {
        QTemporaryDir base;
        const QString folder = base.filePath("copy");
        const auto at = [&](const QString &name) { return folder + QLatin1Char('/') + name; };
        QVERIFY(QDir().mkpath(at("export")));
        writeFixture(at("report.txt"), "the copy");
        writeFixture(at("4913"), QByteArray());
        writeFixture(at("export/4913"), QByteArray());
        writeFixture(at("export/4912"), "record 4912");
        const QStringList saved = CopyCompanions::savedBeside(folder, "report.txt");
        QCOMPARE(saved, QStringList{"export/4912"});
        writeFixture(at("new"), "record 4913");
        QVERIFY(::rename(QFile::encodeName(at("new")).constData(), QFile::encodeName(at("export/4913")).constData()) ==
                0);

        CopyCompanions::removeAllBut(folder, "report.txt", saved);

        QCOMPARE(readAll(at("export/4912")), QByteArray("record 4912"));
        QCOMPARE(readAll(at("export/4913")), QByteArray("record 4913"));
        QVERIFY(!QFileInfo::exists(at("report.txt")));
        QVERIFY(!QFileInfo::exists(at("4913")));
        QCOMPARE(CopyCompanions::savedBeside(folder, "report.txt"), (QStringList{"export/4912", "export/4913"}));
    }

    // Each companion is judged by one look at the folder, then wiped in
    // turn: what is put at a companion's name between that look and its
    // wipe (a record an export renames over vim's empty write test or writes
    // into it, a folder, a link, a FIFO) is the user's, kept whole, and what
    // the user saved there is taken in later like any file saved there.
    void putAtCompanionWhileWiping_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("put");
        QTest::addColumn<QStringList>("savedAfter");
        const QStringList record{"4913"};
        QTest::newRow("record renamed over 4913") << "4913"
                                                  << "renamed" << record;
        QTest::newRow("record written into 4913") << "4913"
                                                  << "written" << record;
        QTest::newRow("record renamed over a swap file") << ".report.txt.swp"
                                                         << "renamed" << QStringList();
        QTest::newRow("4913 replaced by a folder") << "4913"
                                                   << "folder" << QStringList{"4913/inside.txt"};
        QTest::newRow("swap file replaced by a folder") << ".report.txt.swp"
                                                        << "folder" << QStringList{".report.txt.swp/inside.txt"};
        QTest::newRow("4913 replaced by a link") << "4913"
                                                 << "link" << QStringList();
        QTest::newRow("swap file replaced by a FIFO") << ".report.txt.swp"
                                                      << "fifo" << QStringList();
    }
    void putAtCompanionWhileWiping()
    {
        QFETCH(QString, name);
        QFETCH(QString, put);
        QFETCH(QStringList, savedAfter);
        QTemporaryDir base;
        const QString folder = base.filePath("copy");
        const auto at = [&](const QString &entry) { return folder + QLatin1Char('/') + entry; };
        QVERIFY(QDir().mkpath(folder));
        writeFixture(base.filePath("elsewhere.txt"), "elsewhere");
        writeFixture(at("report.txt"), "the copy");
        writeFixture(at(".report.txt.swp"), QByteArray(100000, 's'));
        writeFixture(at("report.txt~"), QByteArray(100000, 'b'));
        writeFixture(at("4913"), QByteArray());
        const QStringList saved = CopyCompanions::savedBeside(folder, "report.txt");
        QCOMPARE(saved, QStringList());
        const QByteArray target = QFile::encodeName(at(name));
        int puts = 0;
        FileUtils::setWipeTakeStep([&](const QString &path) {
            if (path != at(name) || puts++ > 0)
                return;
            if (put == "renamed") {
                writeFixture(base.filePath("new"), "record");
                QCOMPARE(::rename(QFile::encodeName(base.filePath("new")).constData(), target.constData()), 0);
            } else if (put == "written") {
                writeFixture(at(name), "record");
            } else {
                QCOMPARE(::unlink(target.constData()), 0);
                if (put == "folder")
                    QVERIFY(QDir().mkpath(at(name)) && !writeFixture(at(name + "/inside.txt"), "record").isEmpty());
                else if (put == "link")
                    QVERIFY(QFile::link(base.filePath("elsewhere.txt"), at(name)));
                else
                    QCOMPARE(::mkfifo(target.constData(), 0600), 0);
            }
        });
        const auto noStep = qScopeGuard([] { FileUtils::setWipeTakeStep({}); });

        CopyCompanions::removeAllBut(folder, "report.txt", saved);

        QCOMPARE(puts, 1);
        struct stat st;
        QCOMPARE(::lstat(target.constData(), &st), 0);
        if (put == "renamed" || put == "written")
            QCOMPARE(readAll(at(name)), QByteArray("record"));
        else if (put == "folder")
            QCOMPARE(readAll(at(name + "/inside.txt")), QByteArray("record"));
        else if (put == "link")
            QVERIFY(S_ISLNK(st.st_mode));
        else
            QVERIFY(S_ISFIFO(st.st_mode));
        QCOMPARE(readAll(base.filePath("elsewhere.txt")), QByteArray("elsewhere"));
        // The copy and the other companions went; the user's file was taken for
        // nothing else.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{name});
        QCOMPARE(CopyCompanions::savedBeside(folder, "report.txt"), savedAfter);
    }
};

QTEST_APPLESS_MAIN(TstCopyCompanions)
#include "tst_copycompanions.moc"
