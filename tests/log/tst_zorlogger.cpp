/*
 * Exercises ZORLogger through QtTest and checks what comes out in three places: a sink that fills
 * m_lines, log files in a temporary folder, and the process's real standard output. Before each
 * test function and data row, init() empties m_lines and installs the sink again. A test then
 * writes, and compares m_lines, often by way of stripped(), or reads its file back with
 * fileLines(). The logger's state belongs to the whole run: init() resets the sink and the level,
 * but the log file name and the enabled state carry over, so a test that reads a file names its
 * own first.
 */
#include "ZORLogger.h"

#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

#include <thread>
#include <vector>

namespace
{
// A missing file and an empty one both give an empty list. Text ending in a newline splits into
// one item too many: "a\nb\n" gives a, b and an empty item, and that last one is dropped.
QByteArrayList fileLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArrayList lines = f.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Twelve characters of time and one blank make 13, the count that stripped() and
// standardOutputGetsTheLine() cut off. A change to the stamp has to be made in all three places.
const QRegularExpression kStamp(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d "));
} // namespace

// QtTest runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot of the same name without it. Moving a function can therefore
// change what state the logger is in when it runs.
class TstZORLogger : public QObject
{
    Q_OBJECT

    QByteArrayList m_lines;
    // Removed with its contents when the test object is destroyed, so no log file outlives the
    // run.
    QTemporaryDir m_dir;

    QString logPath(const QString &name) const { return m_dir.filePath(name); }

    // Every line must carry the time stamp; returns the lines without it.
    QByteArrayList stripped() const
    {
        QByteArrayList out;
        for (const QByteArray &l : m_lines) {
            // One bad line replaces the whole result by a single message, so the caller's
            // comparison fails rather than passing on the remaining lines.
            if (!kStamp.match(QString::fromLatin1(l)).hasMatch())
                return {"no time stamp: " + l};
            out << l.mid(13);
        }
        return out;
    }

private slots:
    // Runs before the first init(), while the level is still the logger's own default. Once init()
    // has set Info, a changed default would go unnoticed.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCOMPARE(ZORLogger::logLevel(), ZORLogger::Info);
    }

    void init()
    {
        m_lines.clear();
        // The sink gets the line without a newline, and its append takes no lock of its own.
        ZORLogger::setOutputSink([this](const QByteArray &line) { m_lines << line; });
        ZORLogger::setLogLevel(ZORLogger::Info);
    }

    // The sink holds a pointer to this object, so it is taken out before the object goes away.
    void cleanupTestCase() { ZORLogger::setOutputSink({}); }

    // Must run before any other function names a log file.
    void fileOutputNeedsANameFirst()
    {
        const QString path = logPath(QStringLiteral("first.log"));
        ZORLogger::setEnabled();
        ZORLogger::write(ZORLogger::Info, "a.cpp", 1, "f") << "one";
        // A name alone opens nothing: "two" reaches the sink but no file. Only a setEnabled() that
        // comes after the name starts the file, which is why it ends up holding "three" alone
        // while the sink has all 3 lines.
        ZORLogger::setFileName(path);
        ZORLogger::write(ZORLogger::Info, "a.cpp", 2, "f") << "two";
        QVERIFY(!QFile::exists(path));

        ZORLogger::setEnabled();
        ZORLogger::write(ZORLogger::Info, "a.cpp", 3, "f") << "three";
        const QByteArrayList lines = fileLines(path);
        QCOMPARE(lines.size(), 1);
        // The blank after "three" belongs to the format: each streamed item is followed by one.
        QVERIFY(lines.first().endsWith(" I a.cpp 3 three "));
        QCOMPARE(m_lines.size(), 3);
    }

    void enablingAgainAppends()
    {
        const QString path = logPath(QStringLiteral("append.log"));
        {
            // The inner block closes the file, so its text is on disk before the logger opens the
            // same path.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("earlier run\n");
        }
        ZORLogger::setFileName(path);
        ZORLogger::setEnabled();
        ZORLogger::write(ZORLogger::Info, "a.cpp", 1, "f") << "first";
        // Enabling a second time must keep both the text of the earlier run and the line just
        // written, so 3 lines are expected.
        ZORLogger::setEnabled();
        ZORLogger::write(ZORLogger::Warning, "a.cpp", 2, "f") << "second";

        const QByteArrayList lines = fileLines(path);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QByteArray("earlier run"));
        QVERIFY(lines[1].endsWith(" I a.cpp 1 first "));
        QVERIFY(lines[2].endsWith(" W a.cpp 2 second "));
    }

    void lineFormat_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("path") << QByteArray("/a/b/src.cpp") << QStringLiteral("x")
                              << QByteArray("I src.cpp 42 hi \"x\" 7 ");
        QTest::newRow("bare name") << QByteArray("src.cpp") << QStringLiteral("x")
                                   << QByteArray("I src.cpp 42 hi \"x\" 7 ");
        // A QString is quoted where a plain literal is not, and the euro sign, which Latin-1
        // lacks, turns into "?". The expected literal is split before the "e" because "\xdfe"
        // would be read as one hex escape.
        QTest::newRow("latin-1") << QByteArray("/a/src.cpp") << QStringLiteral("Grüße €")
                                 << QByteArray("I src.cpp 42 hi \"Gr\xfc\xdf"
                                               "e ?\" 7 ");
    }

    void lineFormat()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        ZORLogger::write(ZORLogger::Info, file.constData(), 42, "f") << "hi" << text << 7;
        QCOMPARE(stripped(), QByteArrayList{expected});
    }

    // A detail goes whole into the file "-d" asks for; standard output gets
    // the stand-in in its place, the rest of the line as it was.
    void detailsOnlyInTheFile()
    {
        const QString path = logPath(QStringLiteral("details.log"));
        ZORLogger::setFileName(path);
        ZORLogger::setEnabled();
        ZORLogger::write(ZORLogger::Warning, "a.cpp", 1, "f")
            << "copy" << ZORLogger::detail(QStringLiteral("diagnosis.txt")) << "not written back," << 3 << "tries";
        ZORLogger::write(ZORLogger::Warning, "a.cpp", 2, "f").noquote()
            << "names" << ZORLogger::detail(QStringList{"a b", "c"}) << ZORLogger::detail("x");
        // A message passed as an argument is written as it stands, without quotes or a closing
        // blank. The brackets and the blank inside the detail must not end it early: all of
        // "[secret.doc] kept" is hidden.
        ZORLogger::write(ZORLogger::Info, "a.cpp", 3, "f",
                         QStringLiteral("box: ") + ZORLogger::detailText(QStringLiteral("[secret.doc] kept")));
        QCOMPARE(stripped(), QByteArrayList({"W a.cpp 1 copy <hidden> not written back, 3 tries ",
                                             "W a.cpp 2 names <hidden> <hidden> ", "I a.cpp 3 box: <hidden>"}));
        const QByteArrayList lines = fileLines(path);
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines[0].endsWith(" W a.cpp 1 copy \"diagnosis.txt\" not written back, 3 tries "), lines[0]);
        QVERIFY2(lines[1].endsWith(" W a.cpp 2 names (a b, c) x "), lines[1]);
        QVERIFY2(lines[2].endsWith(" I a.cpp 3 box: [secret.doc] kept"), lines[2]);
    }

    // Whatever names a path in the private folder (a working copy) loses the
    // path on standard output, quoted or not, blanks and all.
    void privatePathsCut_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown");
        const QString stand = QStringLiteral("<private folder>/<hidden>");
        QTest::newRow("quoted") << "wiped \"/c/tarnwell/Ab12/my notes.txt\" twice"
                                << "wiped \"" + stand + "\" twice";
        QTest::newRow("unquoted") << "left: /c/tarnwell/Ab12/x y.txt /c/tarnwell/Cd/z" << "left: " + stand;
        QTest::newRow("folder itself") << "folder /c/tarnwell" << "folder " + stand;
        // Sharing the first characters is not enough: "tarnwell-old" is a different folder and
        // stays readable.
        QTest::newRow("another folder") << "folder /c/tarnwell-old/a.txt" << "folder /c/tarnwell-old/a.txt";
        QTest::newRow("detail and path") << "a " + ZORLogger::detailText("n") + " \"/c/tarnwell/q\" 4"
                                         << "a <hidden> \"" + stand + "\" 4";
        QTest::newRow("nothing") << "3 payloads kept" << "3 payloads kept";
    }
    void privatePathsCut()
    {
        QFETCH(QString, line);
        QFETCH(QString, shown);
        QCOMPARE(ZORLogger::shownLine(line, QStringLiteral("/c/tarnwell")), shown);
    }

    void standardOutputGetsTheLine()
    {
        // With an empty sink, lines go to standard output.
        ZORLogger::setOutputSink({});
        QTemporaryFile capture;
        QVERIFY(capture.open());
        // Pushes out text already buffered in stdout, which would otherwise land in the capture
        // file once the descriptor is swapped.
        std::fflush(stdout);
        const int saved = ::dup(STDOUT_FILENO);
        QVERIFY(saved >= 0);
        ::dup2(capture.handle(), STDOUT_FILENO);
        // The logger has to flush before this statement ends, since the descriptor is put back
        // right after it. The checks wait until then so that their own messages go to the real
        // output.
        ZORLogger::write(ZORLogger::Error, "t.cpp", 1, "f") << QStringLiteral("é€");
        ::dup2(saved, STDOUT_FILENO);
        ::close(saved);

        // The duplicated descriptor shares its file position with capture, so after the write it
        // stands at the end.
        capture.seek(0);
        const QByteArray out = capture.readAll();
        QVERIFY2(kStamp.match(QString::fromLatin1(out)).hasMatch(), out.constData());
        QCOMPARE(out.mid(13), QByteArray("E t.cpp 1 \"\xe9?\" \n"));
    }

    void threshold_data()
    {
        QTest::addColumn<int>("threshold");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("written");
        QTest::newRow("Trace under Info") << int(ZORLogger::Info) << int(ZORLogger::Trace) << false;
        QTest::newRow("Debug under Info") << int(ZORLogger::Info) << int(ZORLogger::Debug) << false;
        QTest::newRow("Info under Info") << int(ZORLogger::Info) << int(ZORLogger::Info) << true;
        QTest::newRow("Fatal under Info") << int(ZORLogger::Info) << int(ZORLogger::Fatal) << true;
        QTest::newRow("Warning under Error") << int(ZORLogger::Error) << int(ZORLogger::Warning) << false;
        QTest::newRow("Trace under Trace") << int(ZORLogger::Trace) << int(ZORLogger::Trace) << true;
    }

    void threshold()
    {
        QFETCH(int, threshold);
        QFETCH(int, level);
        QFETCH(bool, written);
        // Each row gets its own file, such as threshold-2-0.log for Trace under Info, so no row
        // counts another's lines. For a suppressed line, fileLines() gives 0 whether the file is
        // missing or empty.
        const QString path = logPath(QStringLiteral("threshold-%1-%2.log").arg(threshold).arg(level));
        ZORLogger::setFileName(path);
        ZORLogger::setEnabled();
        ZORLogger::setLogLevel(ZORLogger::LogLevel(threshold));
        ZORLogger::write(ZORLogger::LogLevel(level), "t.cpp", 5, "f") << "text";
        QCOMPARE(m_lines.size(), written ? 1 : 0);
        QCOMPARE(fileLines(path).size(), written ? 1 : 0);
        if (written)
            QVERIFY(m_lines.first().endsWith(QByteArray(" ") + ZORLogger::levelToChar(ZORLogger::LogLevel(level)) +
                                             " t.cpp 5 text "));
    }

    void levelFromString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("level");
        QTest::newRow("capitals and blanks") << QStringLiteral("  WARNING ") << int(ZORLogger::Warning);
        QTest::newRow("trace") << QStringLiteral("trace") << int(ZORLogger::Trace);
        QTest::newRow("Fatal") << QStringLiteral("Fatal") << int(ZORLogger::Fatal);
        // Unknown and empty text fall back to Debug, not to the default level Info.
        QTest::newRow("unknown") << QStringLiteral("xyz") << int(ZORLogger::Debug);
        QTest::newRow("empty") << QString() << int(ZORLogger::Debug);
    }

    void levelFromString()
    {
        QFETCH(QString, text);
        QFETCH(int, level);
        QCOMPARE(int(ZORLogger::levelFromString(text)), level);
    }

    void levelNamesAndLetters()
    {
        // The position in both lists is the numeric value of the level, 0 for Trace up to 5 for
        // Fatal, so reordering the enum breaks this test. The value 6 lies just past the end and
        // gives a null character and an empty string.
        const QByteArray letters("TDIWEF");
        const QStringList names{"Trace", "Debug", "Info", "Warning", "Error", "Fatal"};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(ZORLogger::levelToChar(ZORLogger::LogLevel(i)), letters[i]);
            QCOMPARE(ZORLogger::levelToString(ZORLogger::LogLevel(i)), names[i]);
            QCOMPARE(int(ZORLogger::levelFromString(names[i])), i);
        }
        QCOMPARE(ZORLogger::levelToChar(ZORLogger::LogLevel(6)), '\0');
        QCOMPARE(ZORLogger::levelToString(ZORLogger::LogLevel(6)), QString());
    }

    void emptyAndLongStreams()
    {
        {
            // A statement that streams nothing leaves no line at all, not even a bare stamp.
            ZORLogger::write(ZORLogger::Info, "t.cpp", 1, "f");
        }
        QVERIFY(m_lines.isEmpty());

        const QString big(20000, QLatin1Char('a'));
        ZORLogger::write(ZORLogger::Info, "t.cpp", 2, "f") << big << "end";
        QCOMPARE(stripped(), QByteArrayList{"I t.cpp 2 \"" + big.toLatin1() + "\" end "});
    }

    void unopenableLogFile()
    {
        const QString path = logPath(QStringLiteral("folder.log"));
        // A folder at the log path makes opening it as a file fail; the line must still reach the
        // sink and the folder must stay.
        QVERIFY(QDir().mkpath(path));
        ZORLogger::setFileName(path);
        ZORLogger::setEnabled();
        ZORLogger::write(ZORLogger::Info, "t.cpp", 1, "f") << "still here";
        QCOMPARE(stripped(), QByteArrayList{"I t.cpp 1 still here "});
        QVERIFY(QFileInfo(path).isDir());
    }

    // Eight threads with 1000 lines each should give 8000 in the sink and in the file. As the sink
    // appends without a lock, the logger must call it for one thread at a time.
    void concurrentWritersKeepLinesWhole()
    {
        const QString path = logPath(QStringLiteral("threads.log"));
        ZORLogger::setFileName(path);
        ZORLogger::setEnabled();
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t) {
            threads.emplace_back([t] {
                for (int i = 0; i < 1000; ++i)
                    ZORLogger::write(ZORLogger::Info, "w.cpp", 7, "f") << "thread" << t << "line" << i << "end";
            });
        }
        for (std::thread &th : threads)
            th.join();

        const QRegularExpression whole(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d I w\\.cpp 7 "
                                                      "thread (\\d) line (\\d+) end $"));
        for (const QByteArrayList &lines : {m_lines, fileLines(path)}) {
            QCOMPARE(lines.size(), 8000);
            QSet<QString> seen;
            for (const QByteArray &l : lines) {
                const QRegularExpressionMatch m = whole.match(QString::fromLatin1(l));
                QVERIFY2(m.hasMatch(), l.constData());
                // Keys such as "3/17" name thread and line number. 8000 lines with 8000 different
                // keys mean that none was lost or written twice.
                seen.insert(m.captured(1) + QLatin1Char('/') + m.captured(2));
            }
            QCOMPARE(seen.size(), 8000);
        }
    }

    void platformInfo()
    {
        QCoreApplication::setApplicationName(QStringLiteral("tstapp"));
        QCoreApplication::setOrganizationName(QStringLiteral("tstorg"));
        ZORLogger::LogPlatformInfo();
        const QByteArrayList lines = stripped();
        // The data folder is named where the program chooses it, not here.
        QCOMPARE(lines.size(), 5);
        for (const QByteArray &l : lines)
            QVERIFY2(l.startsWith("I zorlogging "), l.constData());
        QVERIFY(lines[1].endsWith(" Application name: \"tstapp\" "));
        QVERIFY(lines[2].endsWith(" Organisation : \"tstorg\" "));
        // The folders differ from machine to machine, so only the label and the opening quote are
        // compared.
        const QByteArrayList labels{"Home folder: \"", "Document location: \""};
        for (int i = 0; i < 2; ++i)
            QVERIFY2(lines[3 + i].contains(labels[i]), lines[3 + i].constData());
    }
};

// Supplies a main() with a QCoreApplication, so the tests run without a display. The moc file is
// included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstZORLogger)
#include "tst_zorlogger.moc"
