/*
 * Tests the icon lookup and the icon saving of MainWindow through its static members, with no
 * window made. A case builds a small XML document of names and base64 images, enciphers it into a
 * cache file, points MainWindow::xmlIconsFile at it and asks getIcon() for an address. Red squares
 * of differing side length serve as icons, so the size of the returned pixmap tells which item
 * answered. The paths in MainWindow are shared static state: initTestCase() sets the temporary
 * folder once, and the cases set the cache path before they look anything up.
 */
#include "CipherKeys.h"
#include "FileCipher.h"
#include "MainWindow.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

QByteArray pngBase64(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toBase64();
}

// Name and icon go in unescaped, so rows can pass broken base64 or a name with a scheme.
QByteArray item(const QByteArray &name, const QByteArray &icon)
{
    return "<Item><name>" + name + "</name><icon>" + icon + "</icon></Item>";
}

QByteArray document(const QByteArray &children, const QByteArray &root = "Image")
{
    return "<?xml version=\"1.0\"?><" + root + ">" + children + "</" + root + ">";
}

// A file that can't be opened and an empty one both give an empty array.
QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Hidden and system entries are listed too, so a leftover dot file would also show up.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class TstWebIcons : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir temp;

    // A folder of its own for each case, so no case sees another's kept list.
    QString newCache(const QByteArray &plain, const char *key = nullptr)
    {
        static int n = 0;
        const QString folder = temp.filePath(QString::number(++n));
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/favicons.zor");
        // A null key selects the archive key; a key passed in must be null-terminated or as long
        // as the cipher reads, since just its pointer is handed over.
        FileCipher::writeFile512(plain, path, key ? key : CipherKeys::archiveKey().constData());
        return path;
    }

    // No plain copy beside the cache or in the temporary folder.
    void verifyNoPlainCopy(const QString &cache)
    {
        // A failing QCOMPARE returns from this helper alone; the calling test is marked failed but
        // runs on.
        QCOMPARE(entries(QFileInfo(cache).absolutePath()), QStringList{QStringLiteral("favicons.zor")});
        QCOMPARE(entries(MainWindow::tempPath), QStringList());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(temp.isValid());
        MainWindow::tempPath = temp.filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(MainWindow::tempPath));
    }

    // A non-empty "debug" is the message expected from a single getIcon() call, and an empty one
    // means that none is awaited.
    void lookup_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("side"); // 0: null
        QTest::addColumn<QString>("debug");

        const QByteArray one = pngBase64(1), two = pngBase64(2);
        const QByteArray example = document(item("example.org", one));
        QTest::newRow("http") << example << "http://example.org" << 1 << "";
        QTest::newRow("https, upper case, path") << example << "https://EXAMPLE.org/x" << 1 << "";
        QTest::newRow("no scheme, extra label") << example << "www.example.org" << 0 << "";
        QTest::newRow("other host") << example << "http://other.org" << 0 << "";
        QTest::newRow("item has the extra label")
            << document(item("www.example.org", one)) << "http://example.org" << 0 << "";
        QTest::newRow("item with scheme and path")
            << document(item("https://Example.org/login", one)) << "example.org" << 1 << "";
        // Both items reduce to example.org; side 2 shows that document order decides, as the
        // second item would give 1.
        QTest::newRow("first of two wins")
            << document(item("example.org", two) + item("http://example.org", one)) << "http://example.org" << 2 << "";
        // The first matching name settles the answer even if its icon can't be loaded; going on to
        // the second item would give side 1.
        QTest::newRow("first of two is no png, search ends")
            << document(item("example.org", "bm90IGEgcG5n") + item("example.org", one)) << "http://example.org" << 0
            << "";
        // A node other than an item ends the search with the message "fail", so the later match
        // isn't reached. Once a match is found, as in "match before a comment", such a node no
        // longer matters.
        QTest::newRow("comment before the match")
            << document(item("a.org", one) + "<!-- x -->" + item("example.org", one)) << "http://example.org" << 0
            << "fail";
        QTest::newRow("text before the match")
            << document(item("a.org", one) + "x" + item("example.org", one)) << "http://example.org" << 0 << "fail";
        QTest::newRow("other element before the match")
            << document("<item/>" + item("example.org", one)) << "http://example.org" << 0 << "fail";
        QTest::newRow("match before a comment")
            << document(item("example.org", one) + "<!-- x -->") << "http://example.org" << 1 << "";
        // Text of white space alone between items is skipped, unlike the "x" in the row above that
        // holds text.
        QTest::newRow("indentation") << document("\n " + item("a.org", one) + "\n  \n " + item("example.org", two) +
                                                 "\n")
                                     << "http://example.org" << 2 << "";
        QTest::newRow("root of another name")
            << document(item("example.org", one), "Icons") << "http://example.org" << 1 << "";
        // An empty address has an empty host and so matches the first item whose name has none:
        // example.org is passed over, and the empty name (side 2) comes before "httpfoo" (side 1).
        QTest::newRow("empty address, first item without host")
            << document(item("example.org", one) + item("", two) + item("httpfoo", one)) << "" << 2 << "";
        QTest::newRow("empty address, httpfoo has no host")
            << document(item("example.org", one) + item("httpfoo", two)) << "" << 2 << "";
        QTest::newRow("httpfoo address") << document(item("a.org", one) + item("", two)) << "httpfoo" << 2 << "";
        QTest::newRow("empty address, every item has a host") << example << "" << 0 << "";
        QTest::newRow("not xml") << QByteArray("Image example.org") << "http://example.org" << 0 << "";
        QTest::newRow("bad base64") << document(item("example.org", "%%%%")) << "http://example.org" << 0 << "";
        QTest::newRow("not a png") << document(item("example.org", QByteArray("GIF89a").toBase64()))
                                   << "http://example.org" << 0 << "";
    }

    void lookup()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QString, address);
        QFETCH(int, side);
        QFETCH(QString, debug);

        MainWindow::xmlIconsFile = newCache(plain);
        // Must be registered before the call that logs. One registration covers one message, and a
        // message that doesn't come fails the test, so the second lookup needs its own.
        if (!debug.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, qPrintable(debug));
        const QPixmap icon = MainWindow::getIcon(address);
        QCOMPARE(icon.isNull(), side == 0);
        if (side)
            QCOMPARE(icon.size(), QSize(side, side));
        verifyNoPlainCopy(MainWindow::xmlIconsFile);
        // The kept list answers as a fresh read does.
        if (!debug.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, qPrintable(debug));
        // A null pixmap has size 0x0, so this also holds for rows that expect no icon.
        QCOMPARE(MainWindow::getIcon(address).size(), icon.size());
    }

    // Whatever is wrong with the cache, the answer is null and the file stays.
    void unreadable_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("no path yet") << "no path";
        QTest::newRow("missing") << "missing";
        QTest::newRow("a folder at the path") << "folder";
        QTest::newRow("cut short") << "cut";
        QTest::newRow("flipped byte") << "flip";
        QTest::newRow("other key") << "key";
    }

    void unreadable()
    {
        QFETCH(QString, damage);
        const QByteArray otherKey(64, 'k');
        const QByteArray plain = document(item("example.org", pngBase64(1)));
        const QString path = newCache(plain, damage == QLatin1String("key") ? otherKey.constData() : nullptr);
        // Kept as the expected content of the file after the lookup; the damage below is applied
        // to this copy first.
        QByteArray bytes = read(path);
        if (damage == QLatin1String("cut") || damage == QLatin1String("flip")) {
            // ZOR512 has no check of its own: flip where the markup suffers.
            const int at = plain.indexOf("<Item>");
            if (damage == QLatin1String("cut"))
                bytes.chop(12);
            else
                bytes[at] = char(bytes.at(at) ^ 0x01);
            QFile f(path);
            // WriteOnly truncates, so the cut version really ends up shorter. The file is closed
            // at the end of this block, before the lookup reads it.
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        if (damage == QLatin1String("folder")) {
            // The file has to go first, as a folder can't be made at a path that a file occupies.
            QVERIFY(QFile::remove(path));
            QVERIFY(QDir().mkpath(path));
        }
        if (damage == QLatin1String("missing"))
            QVERIFY(QFile::remove(path));
        MainWindow::xmlIconsFile = damage == QLatin1String("no path") ? QString() : path;
        // The message belongs to the cases where opening fails. The cut, flipped and wrongly keyed
        // files do open, and no message is awaited for them.
        if (damage == QLatin1String("no path") || damage == QLatin1String("missing") ||
            damage == QLatin1String("folder"))
            QTest::ignoreMessage(QtDebugMsg, "Open file error");
        QVERIFY(MainWindow::getIcon(QStringLiteral("http://example.org")).isNull());
        // False for the missing file and the folder. With "no path" the intact file is still there
        // and is compared as well.
        if (QFileInfo(path).isFile())
            QCOMPARE(read(path), bytes);
        QCOMPARE(entries(MainWindow::tempPath), QStringList());
    }

    // A changed file is read again, also when only its time tells.
    void changedFile()
    {
        const QString path = newCache(document(item("example.org", pngBase64(1))));
        MainWindow::xmlIconsFile = path;
        QCOMPARE(MainWindow::getIcon(QStringLiteral("example.org")).size(), QSize(1, 1));

        // The added item makes the file longer, so the change shows even if both writes fall
        // within one tick of the file time.
        FileCipher::writeFile512(document(item("example.org", pngBase64(2)) + item("a.org", pngBase64(1))), path,
                                 CipherKeys::archiveKey().constData());
        QCOMPARE(MainWindow::getIcon(QStringLiteral("example.org")).size(), QSize(2, 2));

        // Same size, another time.
        const QDateTime before = QFileInfo(path).lastModified();
        // The two icons swap places and "b.org" is as long as "a.org", so the length stays the
        // same while example.org now has side 1.
        FileCipher::writeFile512(document(item("example.org", pngBase64(1)) + item("b.org", pngBase64(2))), path,
                                 CipherKeys::archiveKey().constData());
        QFile f(path);
        // ReadWrite keeps the content, where WriteOnly would truncate it; setFileTime() needs the
        // file open.
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Ten seconds is well beyond the resolution of file times, so the stamp is sure to differ
        // from the one before.
        QVERIFY(f.setFileTime(before.addSecs(10), QFileDevice::FileModificationTime));
        f.close();
        QCOMPARE(MainWindow::getIcon(QStringLiteral("example.org")).size(), QSize(1, 1));
    }

    void saveIcon()
    {
        const QString plain = temp.filePath(QStringLiteral("saved.xml"));
        QTest::ignoreMessage(QtDebugMsg, "save icon");
        // The first call creates the file and the second adds to it, which the expected text below
        // shows by holding both items in call order.
        MainWindow::saveIcon(plain, QStringLiteral("a.org"), QStringLiteral("AAAA"));
        QTest::ignoreMessage(QtDebugMsg, "save icon");
        MainWindow::saveIcon(plain, QStringLiteral("http://b.org"), QString::fromLatin1(pngBase64(1)));
        QCOMPARE(read(plain), QByteArray("<Image>\n"
                                         " <Item>\n"
                                         "  <name>a.org</name>\n"
                                         "  <icon>AAAA</icon>\n"
                                         " </Item>\n"
                                         " <Item>\n"
                                         "  <name>http://b.org</name>\n"
                                         "  <icon>" +
                                         pngBase64(1) +
                                         "</icon>\n"
                                         " </Item>\n"
                                         "</Image>\n"));
        // What it writes, enciphered, is a cache the lookup reads.
        MainWindow::xmlIconsFile = newCache(read(plain));
        QCOMPARE(MainWindow::getIcon(QStringLiteral("https://b.org/")).size(), QSize(1, 1));

        const QString unwritable = temp.filePath(QStringLiteral("no folder/saved.xml"));
        QTest::ignoreMessage(QtDebugMsg, "save icon");
        // Both messages are awaited: "save icon" comes even when the file can't be opened
        // afterwards.
        QTest::ignoreMessage(QtDebugMsg, "Cannot open xml file writeonly mode.\n");
        MainWindow::saveIcon(unwritable, QStringLiteral("a.org"), QStringLiteral("AAAA"));
        QVERIFY(!QFileInfo::exists(unwritable));
        // The missing parent folder must not be created as a side effect of the failed save.
        QVERIFY(!QFileInfo::exists(QFileInfo(unwritable).absolutePath()));
    }
};

// Supplies main() with the application object that QPixmap needs to exist first.
QTEST_MAIN(TstWebIcons)
#include "tst_webicons.moc"
