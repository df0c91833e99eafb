/*
 * Runs XdgDocumentLauncher against small shell scripts in a temporary folder instead of the
 * desktop's own programs. The xdg-mime script answers with a fixed application name, while the
 * xdg-open and gio scripts both write their arguments to one shared record file. A test launches
 * something, then calls recorded(), which waits for that file, parses it and deletes it so that
 * the next launch starts without one. initTestCase() has to fill in the programs and the record's
 * path first.
 */
#include "XdgDocumentLauncher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The desktop launcher with its programs pointed at scripts that record their
// arguments: the document's path arrives as one argument, byte for byte, and
// nothing else runs.
class TstDocumentLauncher : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_record;
    XdgDocumentLauncher::Programs m_programs;

    // Returns an empty string when the file can't be opened or written, which initTestCase()
    // checks for.
    QString script(const QString &name, const QByteArray &body)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write("#!/bin/sh\n" + body) < 0)
            return QString();
        // Closing flushes the script, and Linux may refuse to execute a file still open for
        // writing.
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    }
    // The arguments the recorder received, once it has run.
    QStringList recorded()
    {
        // The script may still be running when the launcher returns, so this polls for about 10
        // seconds (1000 waits of 10 ms). After that the open below fails and the caller's
        // comparison reports "<unreadable>".
        for (int i = 0; i < 1000 && !QFile::exists(m_record); ++i)
            QTest::qWait(10);
        QFile f(m_record);
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("<unreadable>")};
        QStringList arguments;
        QByteArray all = f.readAll();
        // Each argument ends in a NUL, so without this the split would add an empty last entry:
        // three arguments would come back as four.
        all.chop(1);
        for (const QByteArray &argument : all.split('\0'))
            arguments.append(QFile::decodeName(argument));
        QFile::remove(m_record);
        return arguments;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_record = m_dir.filePath("record");
        qputenv("TW_LAUNCH_RECORD", QFile::encodeName(m_record));
        // NUL separates the arguments because a file name may hold a newline but never a NUL. The
        // rename at the end keeps recorded() from seeing a half-written record.
        const QByteArray recorder = "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$TW_LAUNCH_RECORD.tmp\"\n"
                                    "mv \"$TW_LAUNCH_RECORD.tmp\" \"$TW_LAUNCH_RECORD\"\n";
        m_programs.xdgMime = script("xdg-mime", "echo editor.desktop\n");
        m_programs.xdgOpen = script("xdg-open", recorder);
        m_programs.gio = script("gio", recorder);
        QVERIFY(!m_programs.xdgMime.isEmpty() && !m_programs.xdgOpen.isEmpty() && !m_programs.gio.isEmpty());
    }

    void awkwardNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("blanks") << "a b  c.txt";
        QTest::newRow("quotes") << "it's \"here\".txt";
        QTest::newRow("parentheses") << "x (1).txt";
        QTest::newRow("semicolon") << "a;touch x.txt";
        QTest::newRow("ampersand") << "a & b.txt";
        QTest::newRow("command substitution") << "$(touch x).txt";
        QTest::newRow("backtick") << "`touch x`.txt";
        QTest::newRow("backslash") << "a\\b.txt";
        QTest::newRow("newline") << "two\nlines.txt";
        QTest::newRow("leading dash") << "-rf.txt";
    }
    void awkwardNames()
    {
        QFETCH(QString, name);
        const QString folder = m_dir.filePath("docs");
        QDir().mkpath(folder);
        const QString path = folder + "/" + name;
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        XdgDocumentLauncher launcher(m_programs);
        QCOMPARE(launcher.openDefault(path), DocumentLauncher::Result::Opened);
        QCOMPARE(recorded(), QStringList(path));
        // A chosen ".desktop" file goes through gio; any other program gets the path alone.
        QVERIFY(launcher.openWith("/usr/share/applications/editor.desktop", path));
        QCOMPARE(recorded(), QStringList({"launch", "/usr/share/applications/editor.desktop", path}));
        QVERIFY(launcher.openWith(m_programs.xdgOpen, path));
        QCOMPARE(recorded(), QStringList(path));
        // Had a shell expanded "$(touch x).txt", a file x would have appeared in its working
        // folder.
        QVERIFY(!QFile::exists(QDir::current().filePath("x")));
        QVERIFY(!QFile::exists(folder + "/x"));
    }

    // A relative path never reaches a program as an option.
    void relativePath()
    {
        XdgDocumentLauncher launcher(m_programs);
        QCOMPARE(launcher.openDefault("-n"), DocumentLauncher::Result::Opened);
        QCOMPARE(recorded(), QStringList(QDir::current().absoluteFilePath("-n")));
    }

    // No default application: an empty answer, a failing query, or no query
    // program at all; nothing is opened.
    void noDefault_data()
    {
        QTest::addColumn<QByteArray>("body"); // empty: the program does not exist
        QTest::newRow("empty answer") << QByteArray("exit 0\n");
        // Prints a usable name but exits with 4, so the output alone must not count as an answer.
        QTest::newRow("query fails") << QByteArray("echo editor.desktop; exit 4\n");
        QTest::newRow("no program") << QByteArray();
    }
    void noDefault()
    {
        QFETCH(QByteArray, body);
        XdgDocumentLauncher::Programs programs = m_programs;
        // The row's tag gives each script its own file, such as "mime-query-fails".
        programs.xdgMime = body.isEmpty() ? m_dir.filePath("missing") : script("mime-" + QString(QTest::currentDataTag()).replace(' ', '-'), body);
        XdgDocumentLauncher launcher(programs);
        QCOMPARE(launcher.openDefault(m_dir.filePath("x.txt")), DocumentLauncher::Result::NoDefaultApplication);
        // A recorder started by mistake needs time to write its record before its absence means
        // anything.
        QTest::qWait(300);
        QVERIFY(!QFile::exists(m_record));
    }
};

QTEST_MAIN(TstDocumentLauncher)
#include "tst_documentlauncher.moc"
