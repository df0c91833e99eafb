#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

// The libraries form a ladder: each stands only on those it links, and a file
// never includes a header of a library above its own. The ladder is the one
// the build defines, written at configure time (see tests/layers/CMakeLists.txt).
namespace
{

struct Library {
    QString name;
    QStringList links; // libraries it links directly
    QStringList files; // absolute paths of its .h and .cpp files
};

struct Ladder {
    QString root; // the source tree; includes may be relative to it
    QList<Library> libraries;
};

// Lines "library <name>", "links <name>", "file <path>"; links and files
// belong to the library named last.
Ladder readLadder(const QString &path, const QString &root)
{
    Ladder ladder;
    ladder.root = root;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return ladder;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const int blank = line.indexOf(QLatin1Char(' '));
        if (blank < 0)
            continue;
        const QString key = line.left(blank), value = line.mid(blank + 1);
        if (key == QLatin1String("library"))
            ladder.libraries.append({value, {}, {}});
        else if (key == QLatin1String("links") && !ladder.libraries.isEmpty())
            ladder.libraries.last().links << value;
        else if (key == QLatin1String("file") && !ladder.libraries.isEmpty())
            ladder.libraries.last().files << value;
    }
    return ladder;
}

// Each library with every library below it (what it links, directly or not).
QHash<QString, QSet<QString>> reach(const Ladder &ladder)
{
    QHash<QString, QStringList> links;
    for (const Library &l : ladder.libraries)
        links.insert(l.name, l.links);
    QHash<QString, QSet<QString>> below;
    for (const Library &l : ladder.libraries) {
        QSet<QString> seen;
        QStringList todo = l.links;
        while (!todo.isEmpty()) {
            const QString next = todo.takeLast();
            if (seen.contains(next))
                continue;
            seen.insert(next);
            todo << links.value(next);
        }
        below.insert(l.name, seen);
    }
    return below;
}

// The quoted includes of a file: line number and text.
QList<QPair<int, QString>> includes(const QString &path)
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
    QList<QPair<int, QString>> found;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return found;
    int number = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        ++number;
        const QRegularExpressionMatch m = include.match(line);
        if (m.hasMatch())
            found.append({number, m.captured(1)});
    }
    return found;
}

class Owners
{
public:
    explicit Owners(const Ladder &ladder) : m_root(ladder.root)
    {
        for (const Library &l : ladder.libraries) {
            for (const QString &f : l.files) {
                m_byPath.insert(QDir::cleanPath(f), l.name);
                m_byName[QFileInfo(f).fileName()] << f;
            }
        }
    }

    // The library whose header `text`, included by `from`, is; empty when it
    // is none of ours (Qt, the system, generated forms).
    QString of(const QString &from, const QString &text) const
    {
        for (const QString &base : {QFileInfo(from).path(), m_root}) {
            const QString path = QDir::cleanPath(base + QLatin1Char('/') + text);
            if (m_byPath.contains(path))
                return m_byPath.value(path);
        }
        const QStringList same = m_byName.value(QFileInfo(text).fileName());
        return same.size() == 1 ? m_byPath.value(QDir::cleanPath(same.first())) : QString();
    }

private:
    QString m_root;
    QHash<QString, QString> m_byPath;
    QHash<QString, QStringList> m_byName;
};

// "<file>:<line>: ..." for every include that climbs the ladder, and for every
// link no file of the library includes.
QStringList breaches(const Ladder &ladder)
{
    const QHash<QString, QSet<QString>> below = reach(ladder);
    const Owners owners(ladder);
    const QDir root(ladder.root);
    QStringList found;
    for (const Library &l : ladder.libraries) {
        QSet<QString> used;
        for (const QString &file : l.files) {
            for (const auto &include : includes(file)) {
                const QString owner = owners.of(file, include.second);
                if (owner.isEmpty() || owner == l.name)
                    continue;
                used.insert(owner);
                if (!below.value(l.name).contains(owner))
                    found << QStringLiteral("%1:%2: %3 of %4 includes \"%5\" of %6, which it does not stand on")
                                 .arg(root.relativeFilePath(file))
                                 .arg(include.first)
                                 .arg(QFileInfo(file).fileName(), l.name, include.second, owner);
            }
        }
        for (const QString &link : l.links) {
            if (!used.contains(link))
                found << QStringLiteral("%1 links %2 but includes none of its headers").arg(l.name, link);
        }
        if (below.value(l.name).contains(l.name))
            found << QStringLiteral("%1 stands on itself: the links form a cycle").arg(l.name);
    }
    return found;
}

bool writeText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

class TestLayers : public QObject
{
    Q_OBJECT

private slots:
    void theBuildsLadderHolds();
    void checkNamesWhatClimbs_data();
    void checkNamesWhatClimbs();
};

void TestLayers::theBuildsLadderHolds()
{
    const Ladder ladder = readLadder(QStringLiteral(TW_LAYERS_FILE), QStringLiteral(TW_SOURCE_DIR));
    QStringList names;
    for (const Library &l : ladder.libraries) {
        QVERIFY2(!l.files.isEmpty(), qPrintable(l.name));
        names << l.name;
    }
    // The rungs the build must have at least.
    for (const char *name : {"tw_base", "tw_crypto", "tw_platform", "tw_vault", "tw_gui"})
        QVERIFY2(names.contains(QLatin1String(name)), name);
    const QStringList found = breaches(ladder);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

// A small tree of three rungs: what the check reports for it.
void TestLayers::checkNamesWhatClimbs_data()
{
    QTest::addColumn<QByteArray>("lowSource");
    QTest::addColumn<QString>("midLinks");
    QTest::addColumn<QStringList>("found");

    const QByteArray clean = "#include \"Low.h\"\n#include <QString>\n";
    QTest::newRow("clean") << clean << "low" << QStringList();
    QTest::newRow("climbs one rung")
        << QByteArray("#include \"Low.h\"\n\n#include \"Mid.h\"\n") << "low"
        << QStringList{"low/Low.cpp:3: Low.cpp of low includes \"Mid.h\" of mid, which it does not stand on"};
    QTest::newRow("climbs to the top by path")
        << QByteArray("// a comment\n#include \"top/gui/Top.h\"\n") << "low"
        << QStringList{"low/Low.cpp:2: Low.cpp of low includes \"top/gui/Top.h\" of top, which it does not stand on"};
    QTest::newRow("unused link") << clean << "low top"
                                 << QStringList{"mid links top but includes none of its headers",
                                                "mid stands on itself: the links form a cycle",
                                                "top stands on itself: the links form a cycle"};
}

void TestLayers::checkNamesWhatClimbs()
{
    QFETCH(QByteArray, lowSource);
    QFETCH(QString, midLinks);
    QFETCH(QStringList, found);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    QVERIFY(writeText(root + "/low/Low.h", "#pragma once\n"));
    QVERIFY(writeText(root + "/low/Low.cpp", lowSource));
    QVERIFY(writeText(root + "/mid/Mid.h", "#include \"Low.h\"\n"));
    QVERIFY(writeText(root + "/top/gui/Top.h", "#include \"mid/Mid.h\"\n#include \"ui_Top.h\"\n"));
    QByteArray text = "library low\nfile " + root.toUtf8() + "/low/Low.h\nfile " + root.toUtf8() + "/low/Low.cpp\n";
    text += "library mid\n";
    for (const QString &l : midLinks.split(' '))
        text += "links " + l.toUtf8() + "\n";
    text += "file " + root.toUtf8() + "/mid/Mid.h\n";
    text += "library top\nlinks mid\nfile " + root.toUtf8() + "/top/gui/Top.h\n";
    QVERIFY(writeText(root + "/ladder.txt", text));

    QCOMPARE(breaches(readLadder(root + "/ladder.txt", root)), found);
}

QTEST_GUILESS_MAIN(TestLayers)
#include "tst_layers.moc"
