// Prints the time of a first icon lookup (decipher and parse the cache) and of
// later lookups of an unchanged cache of 500 sites, as the password manager
// asks once per account row and paint.
#include "../BenchHost.h"
#include "crypto/CipherKeys.h"
#include "crypto/FileCipher.h"
#include "passwords/WebIconCache.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int items = 500;
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Every site gets the same picture, so the entries differ in their names alone.
    QByteArray xml = "<?xml version=\"1.0\"?>\n<Image>\n";
    // Names are stored with https and no closing slash, while the lookups below ask for http with
    // one, so a hit depends on the match looking past both.
    for (int i = 0; i < items; ++i)
        xml += " <Item>\n  <name>https://site" + QByteArray::number(i) + ".example.com</name>\n  <icon>" +
               png.toBase64() + "</icon>\n </Item>\n";
    xml += "</Image>\n";
    QTemporaryDir temp;
    const QString path = temp.filePath(QStringLiteral("favicons.zor"));
    FileCipher::writeFile512(xml, path, CipherKeys::archiveKey().constData());

    std::printf("cpu %s\ncache of %d sites, %lld bytes\n", qPrintable(cpuModel()), items, qint64(xml.size()));
    const int firstRuns = 20;
    QElapsedTimer timer;
    timer.start();
    // Forgetting before each lookup makes every run pay for deciphering and parsing again. A
    // missing icon ends the program, so no time is printed for lookups that failed.
    for (int r = 0; r < firstRuns; ++r) {
        WebIconCache::forget();
        if (WebIconCache::icon(path, QStringLiteral("http://site%1.example.com/").arg(r)).isNull())
            return 1;
    }
    std::printf("first lookup  %9.3f ms\n", timer.nsecsElapsed() / 1e6 / firstRuns);
    const int laterRuns = 5000;
    timer.restart();
    int found = 0;
    // Nothing is forgotten here, so the parsed cache is reused. The remainder runs from 0 to 509
    // and sites 500 to 509 don't exist, which mixes in misses: 5000 lookups make nine full rounds
    // with ten misses each, then 410 hits, so 4910 should be found.
    for (int r = 0; r < laterRuns; ++r)
        found += WebIconCache::icon(path, QStringLiteral("http://site%1.example.com/").arg(r % (items + 10))).isNull()
                     ? 0
                     : 1;
    std::printf("later lookup  %9.3f ms (%d of %d found)\n", timer.nsecsElapsed() / 1e6 / laterRuns, found, laterRuns);
    return 0;
}
