// The web-site icon cache "favicons.zor", looked up for a few addresses.
#include "FuzzHelper.h"
#include "WebIconCache.h"

static void setup() {}

TW_FUZZ_TARGET(setup)
{
    const QStringList addresses = {QStringLiteral("https://www.example.org/login"), QStringLiteral("example.org"),
                                   QStringLiteral("HTTP://Mail.Example.COM:8080/x"), QString()};
    if (input.mode == Fuzz::Plain) {
        Fuzz::require(WebIconCache::icons(input.bytes, addresses).size() == addresses.size(),
                      "not one image per address");
        return;
    }
    // The cache keeps what it parsed by path, size and time: a fresh name per input.
    static quint64 count = 0;
    WebIconCache::forget();
    const QString file = Fuzz::path(QStringLiteral("favicons%1.zor").arg(++count));
    Fuzz::writeFile(file, input.bytes);
    const auto before = Fuzz::snapshot(Fuzz::dir());
    for (const QString &address : addresses)
        WebIconCache::icon(file, address);
    // A second lookup takes the kept list.
    WebIconCache::icon(file, QStringLiteral("example.org"));
    Fuzz::require(Fuzz::snapshot(Fuzz::dir()) == before, "a lookup wrote files");
}
