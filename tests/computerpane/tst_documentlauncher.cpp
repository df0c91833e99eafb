/*
 * Runs XdgDocumentLauncher against small shell scripts that take the place of xdg-mime, xdg-open
 * and gio, then checks which arguments reached them and which failures were reported. The scripts
 * write their arguments into files of one temporary folder, and the tests poll for those files
 * because the openers run on after the launcher's call returns. Before each data row init()
 * deletes the files and rewrites the scripts, so a record found later belongs to that row.
 * Failures arrive through a callback shared by all launchers, which a local Reports object holds
 * for the length of one test.
 */
#include "XdgDocumentLauncher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace
{
// A stand-in program that writes each argument it receives, NUL-terminated, to `out`.
QString recorder(const QString &folder, const QString &name, const QString &out, const QByteArray &extra = {})
{
    const QString path = folder + '/' + name;
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return QString();
    // The arguments are gathered in a ".part" file and moved into place when complete, so
    // waitFor(), which looks only for existence, can't read half a record. The leading ": >" makes
    // a run without arguments leave an empty record instead of none. `extra` comes after the move,
    // so the record is there even when the script then fails or kills itself.
    script.write("#!/bin/sh\n: > '" + out.toUtf8() + ".part'\nfor a in \"$@\"; do printf '%s\\0' \"$a\" >> '" +
                 out.toUtf8() + ".part'; done\nmv '" + out.toUtf8() + ".part' '" + out.toUtf8() + "'\n" + extra);
    // Closed before anything runs it: this flushes the text, and Linux refuses to execute a file
    // that is still open for writing.
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// Polls for up to 200 * 25 ms = 5 seconds while events keep being processed. If no file appears,
// the text returned makes the comparison fail readably; an empty record gives an empty array
// instead.
QByteArray waitFor(const QString &path)
{
    QFile file(path);
    for (int i = 0; i < 200 && !file.exists(); ++i)
        QTest::qWait(25);
    if (!file.open(QIODevice::ReadOnly))
        return "(nothing ran)";
    return file.readAll();
}

// Collects what the launchers report while it lives.
struct Reports {
    Reports()
    {
        DocumentLauncher::setFailureReport([this](const QString &target, const QString &reason) {
            targets << target;
            reasons << reason;
        });
    }
    // The callback captures `this`, so it has to be cleared before the object goes.
    ~Reports() { DocumentLauncher::setFailureReport({}); }
    QStringList targets;
    QStringList reasons;
};

// Builds the bytes recorder() writes for these arguments: {"a", "b"} gives a, NUL, b, NUL. NUL
// can't occur inside an argument, so even a name with a line break compares unambiguously.
QByteArray argumentsOf(const QStringList &arguments)
{
    QByteArray bytes;
    for (const QString &a : arguments)
        bytes += QFile::encodeName(a) + '\0';
    return bytes;
}
} // namespace

class TstDocumentLauncher : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    XdgDocumentLauncher::Programs programs;
    // xdg-open, gio and the editor scripts all record here, so tests delete it between two
    // launches in one row.
    QString out() const { return dir.filePath("args"); }
    QString queryOut() const { return dir.filePath("query"); }

private slots:
    void init()
    {
        QVERIFY(dir.isValid());
        QFile::remove(out());
        QFile::remove(queryOut());
        programs.xdgMime = recorder(dir.path(), "xdg-mime", queryOut(), "echo editor.desktop\n");
        programs.xdgOpen = recorder(dir.path(), "xdg-open", out());
        programs.gio = recorder(dir.path(), "gio", out());
    }

    void oneArgumentPerPath_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"with blanks.txt", "it's.txt", "say \"hi\".txt", "(paren).txt", "a;b.txt",
                                 "a&b.txt", "$(touch x).txt", "`touch x`.txt", "new\nline.txt", "-rf.txt"})
            QTest::newRow(name) << QString::fromUtf8(name);
    }
    void oneArgumentPerPath()
    {
        QFETCH(QString, name);
        const QString document = dir.filePath(name);
        QFile(document).open(QIODevice::WriteOnly);
        XdgDocumentLauncher launcher(programs);
        QCOMPARE(launcher.openDefault(document), DocumentLauncher::Result::Opened);
        QCOMPARE(waitFor(out()), argumentsOf({document}));
        QCOMPARE(waitFor(queryOut()), argumentsOf({"query", "default", "text/plain"}));

        // A name starting with "-" still reaches the program as a path.
        QFile::remove(out());
        // The bare name passed next is relative to this folder, and the expected argument is the
        // absolute path.
        QDir::setCurrent(dir.path());
        QVERIFY(launcher.openWith(dir.filePath("editor.desktop"), name));
        QCOMPARE(waitFor(out()), argumentsOf({"launch", dir.filePath("editor.desktop"), document}));

        QFile::remove(out());
        const QString program = recorder(dir.path(), "my editor", out());
        QVERIFY(launcher.openWith(program, document));
        QCOMPARE(waitFor(out()), argumentsOf({document}));
        // A shell expanding "$(touch x)" would have created x in the current directory, which is
        // this folder by now.
        QVERIFY(!QFileInfo::exists(dir.filePath("x")));
    }

    void noDefault_data()
    {
        QTest::addColumn<QString>("query");
        QTest::newRow("empty answer") << "empty";
        QTest::newRow("query fails") << "fails";
        QTest::newRow("no such program") << "missing";
    }
    // In the "fails" row the query prints a usable name but exits with 3, so the exit code alone
    // must rule the answer out.
    void noDefault()
    {
        QFETCH(QString, query);
        if (query == "empty")
            programs.xdgMime = recorder(dir.path(), "xdg-mime", queryOut());
        else if (query == "fails")
            programs.xdgMime = recorder(dir.path(), "xdg-mime", queryOut(), "echo editor.desktop\nexit 3\n");
        else
            programs.xdgMime = dir.filePath("no-such-program");
        const QString document = dir.filePath("doc.txt");
        QFile(document).open(QIODevice::WriteOnly);
        XdgDocumentLauncher launcher(programs);
        QCOMPARE(launcher.openDefault(document), DocumentLauncher::Result::NoDefault);
        // A file's absence can't be waited for, so an opener started by mistake gets 200 ms to
        // leave its record.
        QTest::qWait(200);
        QVERIFY(!QFileInfo::exists(out()));
    }

    void openerMissing()
    {
        Reports reports;
        programs.xdgOpen = dir.filePath("no-such-program");
        XdgDocumentLauncher launcher(programs);
        QCOMPARE(launcher.openDefault(dir.filePath("doc.txt")), DocumentLauncher::Result::Failed);
        QCOMPARE(reports.targets, QStringList{dir.filePath("doc.txt")});
        // Only the start is compared, since the rest depends on the system's error text. value(0)
        // gives an empty string if nothing was reported, where an index would assert.
        QVERIFY2(reports.reasons.value(0).startsWith("no-such-program could not be started: "),
                 qPrintable(reports.reasons.value(0)));
        QVERIFY(!launcher.openUrl(QUrl("https://example.org/")));
        QCOMPARE(reports.targets.value(1), QString("https://example.org/"));
    }

    // An opener that starts and then ends with a failure is reported with the
    // reason its exit code gives; one that succeeds is not.
    void openerEnds_data()
    {
        QTest::addColumn<QString>("how"); // "default", "program", "desktop", "url"
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("reason"); // "" for no report
        QTest::newRow("opened") << "default" << QByteArray("exit 0\n") << "";
        QTest::newRow("missing") << "default" << QByteArray("exit 2\n")
                                 << "It does not exist. xdg-open ended with exit code 2.";
        QTest::newRow("noTool") << "default" << QByteArray("exit 3\n")
                                << "No program that can open it is installed. xdg-open ended with exit code 3.";
        QTest::newRow("failed") << "default" << QByteArray("exit 4\n")
                                << "No application could open it. xdg-open ended with exit code 4.";
        // The shell kills itself with a signal, so there is no exit code to name.
        QTest::newRow("crashed") << "default" << QByteArray("kill -SEGV $$\n") << "xdg-open stopped unexpectedly.";
        QTest::newRow("program") << "program" << QByteArray("exit 1\n") << "my editor ended with exit code 1.";
        QTest::newRow("desktop") << "desktop" << QByteArray("exit 1\n") << "gio ended with exit code 1.";
        QTest::newRow("noBrowser") << "url" << QByteArray("exit 3\n")
                                   << "No program that can open it is installed. xdg-open ended with exit code 3.";
    }
    void openerEnds()
    {
        QFETCH(QString, how);
        QFETCH(QByteArray, script);
        QFETCH(QString, reason);
        Reports reports;
        programs.xdgOpen = recorder(dir.path(), "xdg-open", out(), script);
        programs.gio = recorder(dir.path(), "gio", out(), script);
        const QString editor = recorder(dir.path(), "my editor", out(), script);
        const QString document = dir.filePath("doc.txt");
        QFile(document).open(QIODevice::WriteOnly);
        XdgDocumentLauncher launcher(programs);
        QString target = document;
        if (how == "default") {
            QCOMPARE(launcher.openDefault(document), DocumentLauncher::Result::Opened);
        } else if (how == "program") {
            QVERIFY(launcher.openWith(editor, document));
        } else if (how == "desktop") {
            QVERIFY(launcher.openWith(dir.filePath("editor.desktop"), document));
        } else {
            // The blank shows two forms of one address: the opener receives "a%20b", while a
            // failure report names it with the plain blank.
            target = "https://example.org/a b";
            QVERIFY(launcher.openUrl(QUrl(target)));
        }
        // Nothing is reported while the opener runs.
        QVERIFY(reports.targets.isEmpty());
        if (how == "url")
            QCOMPARE(waitFor(out()), argumentsOf({"https://example.org/a%20b"}));
        if (reason.isEmpty()) {
            // The record appears before the script exits, so the extra 300 ms leaves time for a
            // wrong report about its end.
            waitFor(out());
            QTest::qWait(300);
            QVERIFY(reports.targets.isEmpty());
            return;
        }
        // The launch call has already returned success, so the report is awaited. The reasons need
        // no wait of their own, as the callback appends both in one call.
        QTRY_COMPARE(reports.targets, QStringList{target});
        QCOMPARE(reports.reasons, QStringList{reason});
    }

    // An address without a scheme would reach the opener as a file or an option.
    void addressWithoutScheme()
    {
        Reports reports;
        XdgDocumentLauncher launcher(programs);
        QVERIFY(!launcher.openUrl(QUrl("-rf")));
        QCOMPARE(reports.reasons, QStringList{"This is not a valid address."});
        QTest::qWait(200);
        QVERIFY(!QFileInfo::exists(out()));
    }
};

QTEST_MAIN(TstDocumentLauncher)
#include "tst_documentlauncher.moc"
