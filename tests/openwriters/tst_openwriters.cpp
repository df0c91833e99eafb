#include "FileFixtures.h"
#include "OpenWriters.h"
#include "ProcOpenWriters.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <cstdio>
#include <unistd.h>

// The files another process holds open, as the program finds them in /proc:
// only those held for writing count, and only while they are held.
class TstOpenWriters : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // The stand-in application holding `path` open as `mode` says, once it has it.
    static std::unique_ptr<QProcess> holder(const QString &mode, const QString &path)
    {
        auto process = std::make_unique<QProcess>();
        process->start(QStringLiteral(TW_COPY_WRITER), {mode, path, QStringLiteral("20000")});
        if (!process->waitForReadyRead(10000) || !process->readAll().startsWith("ready"))
            return nullptr;
        return process;
    }

private slots:
    void heldByAnotherProcess_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("writing");
        QTest::newRow("for writing") << "write" << true;
        QTest::newRow("for reading and writing") << "readwrite" << true;
        QTest::newRow("for reading only") << "read" << false;
    }
    void heldByAnotherProcess()
    {
        QFETCH(QString, mode);
        QFETCH(bool, writing);
        const QString held = writeFixture(m_dir.filePath(mode + ".txt"), "held");
        const QString other = writeFixture(m_dir.filePath(mode + "-other.txt"), "other");
        const std::unique_ptr<QProcess> process = holder(mode, held);
        QVERIFY(process);
        ProcOpenWriters writers;
        const QSet<QString> found = writers.heldForWriting({held, other, m_dir.filePath("missing")});
        QCOMPARE(found, writing ? QSet<QString>{held} : QSet<QString>());
        // A folder is held while a file below it is: a save in progress
        // beside a copy, at any depth; a folder beside it is free.
        QTemporaryDir beside(m_dir.filePath(mode + "-beside-XXXXXX"));
        QCOMPARE(writers.heldForWriting({m_dir.path(), beside.path()}),
                 writing ? QSet<QString>{m_dir.path()} : QSet<QString>());
        // Under a second name the same file is held too; a symbolic link is
        // not followed, and the name once replaced by another file is free.
        const QString hard = m_dir.filePath(mode + "-hard");
        const QString soft = m_dir.filePath(mode + "-soft");
        QCOMPARE(::link(QFile::encodeName(held).constData(), QFile::encodeName(hard).constData()), 0);
        QVERIFY(QFile::link(held, soft));
        QCOMPARE(writers.heldForWriting({hard, soft}), writing ? QSet<QString>{hard} : QSet<QString>());
        const QString fresh = writeFixture(m_dir.filePath(mode + "-fresh"), "fresh");
        QCOMPARE(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(held).constData()), 0);
        QVERIFY(writers.heldForWriting({held}).isEmpty());
        process->kill();
        process->waitForFinished();
    }

    // Let go: the process closed it, or ended.
    void closed()
    {
        const QString path = writeFixture(m_dir.filePath("closed.txt"), "closed");
        auto process = std::make_unique<QProcess>();
        process->start(QStringLiteral(TW_COPY_WRITER), {QStringLiteral("write"), path, QStringLiteral("300")});
        QVERIFY(process->waitForReadyRead(10000));
        QVERIFY(OpenWriters::current()->heldForWriting({path}).contains(path));
        QVERIFY(process->waitForFinished(10000));
        QVERIFY(OpenWriters::current()->heldForWriting({path}).isEmpty());
    }

    // This process counts as any other; a test may answer in its place.
    void ownProcessAndSeam()
    {
        const QString path = writeFixture(m_dir.filePath("own.txt"), "own");
        {
            QFile own(path);
            QVERIFY(own.open(QIODevice::Append));
            QVERIFY(OpenWriters::current()->heldForWriting({path}).contains(path));
        }
        QVERIFY(OpenWriters::current()->heldForWriting({path}).isEmpty());

        struct Always : OpenWriters {
            QSet<QString> heldForWriting(const QStringList &paths) const override
            {
                return QSet<QString>(paths.cbegin(), paths.cend());
            }
        };
        OpenWriters::setCurrent(std::make_shared<Always>());
        QCOMPARE(OpenWriters::current()->heldForWriting({path}), QSet<QString>{path});
        OpenWriters::setCurrent(nullptr);
        QVERIFY(OpenWriters::current()->heldForWriting({path}).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstOpenWriters)
#include "tst_openwriters.moc"
