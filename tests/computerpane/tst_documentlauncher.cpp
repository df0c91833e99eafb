#include "XdgDocumentLauncher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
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
    script.write("#!/bin/sh\n: > '" + out.toUtf8() + ".part'\nfor a in \"$@\"; do printf '%s\\0' \"$a\" >> '" +
                 out.toUtf8() + ".part'; done\nmv '" + out.toUtf8() + ".part' '" + out.toUtf8() + "'\n" + extra);
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

QByteArray waitFor(const QString &path)
{
    QFile file(path);
    for (int i = 0; i < 200 && !file.exists(); ++i)
        QTest::qWait(25);
    if (!file.open(QIODevice::ReadOnly))
        return "(nothing ran)";
    return file.readAll();
}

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
        QDir::setCurrent(dir.path());
        QVERIFY(launcher.openWith(dir.filePath("editor.desktop"), name));
        QCOMPARE(waitFor(out()), argumentsOf({"launch", dir.filePath("editor.desktop"), document}));

        QFile::remove(out());
        const QString program = recorder(dir.path(), "my editor", out());
        QVERIFY(launcher.openWith(program, document));
        QCOMPARE(waitFor(out()), argumentsOf({document}));
        QVERIFY(!QFileInfo::exists(dir.filePath("x")));
    }

    void noDefault_data()
    {
        QTest::addColumn<QString>("query");
        QTest::newRow("empty answer") << "empty";
        QTest::newRow("query fails") << "fails";
        QTest::newRow("no such program") << "missing";
    }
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
        QTest::qWait(200);
        QVERIFY(!QFileInfo::exists(out()));
    }

    void openerMissing()
    {
        programs.xdgOpen = dir.filePath("no-such-program");
        XdgDocumentLauncher launcher(programs);
        QCOMPARE(launcher.openDefault(dir.filePath("doc.txt")), DocumentLauncher::Result::Failed);
    }
};

QTEST_MAIN(TstDocumentLauncher)
#include "tst_documentlauncher.moc"
