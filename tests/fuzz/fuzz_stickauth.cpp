// The drives' authorisation records, "stickauth.zor", of every version.
#include "FuzzHelper.h"
#include "ZORException.h"
#include "ZORStickAuthManager.h"

#include <QDataStream>
#include <QMap>

namespace {

// The store is a singleton that outlives an input, so it is emptied on each reset; otherwise
// records of one input would show up in the next.
void setup()
{
    Fuzz::onReset([] { ZORStickAuthManager::getInstance()->removeAll(); });
}

// Each record's stored form, by serial.
QMap<QString, QByteArray> records()
{
    // A map in key order makes two snapshots comparable, whatever order the store's hash is walked
    // in.
    QMap<QString, QByteArray> all;
    QHashIterator<QString, ZORStickAuth> it = ZORStickAuthManager::getInstance()->getIterator();
    while (it.hasNext()) {
        it.next();
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The stream version is pinned so that the bytes compared don't follow the toolkit's
        // default.
        out.setVersion(QDataStream::Qt_4_7);
        out << it.value();
        all.insert(it.key(), bytes);
    }
    return all;
}

} // namespace

TW_FUZZ_TARGET(setup)
{
    ZORStickAuthManager *store = ZORStickAuthManager::getInstance();
    const bool plain = input.mode == Fuzz::Plain;
    const QString file = Fuzz::path(QStringLiteral("drive/System Files/stickauth.zor"));
    if (!plain)
        Fuzz::writeFile(file, input.bytes);
    // Both lambdas choose the in-memory or the file reader by mode, so the checks below are
    // written once for both.
    const auto append = [&] {
        plain ? store->appendFromArchive(input.bytes, QStringLiteral("SERIAL1"))
              : store->appendFromFile(file, QStringLiteral("SERIAL1"));
    };
    const auto load = [&] { plain ? store->loadFromArchive(input.bytes) : store->loadFromFile(file); };

    // A record the file must not replace, and one it may.
    store->addStickAuth(QStringLiteral("OTHER"));
    const auto storeBefore = records();
    const auto before = Fuzz::snapshot(Fuzz::dir());
    try {
        append();
    } catch (const ZORException &) {
        Fuzz::require(records() == storeBefore, "a refused authorisation file changed the store");
        Fuzz::require(Fuzz::snapshot(Fuzz::dir()) == before, "a refused authorisation file was written");
        // The loading reader must refuse the same bytes the appending one refused. Line by line: a
        // throw ends the input well, a normal return falls through to the failing require.
        try {
            load();
        } catch (const ZORException &) {
            Fuzz::require(records() == storeBefore, "a refused authorisation file replaced the store");
            return;
        }
        Fuzz::require(false, "one reader refused what the other took");
    }
    // A missing key gives an empty byte array here, so a lost record fails this check just like a
    // changed one.
    Fuzz::require(records().value(QStringLiteral("OTHER")) == storeBefore.value(QStringLiteral("OTHER")),
                  "another drive's file replaced a record");

    // No try stands around this call: append took the same bytes, so a refusal now leaves the
    // target as an exception.
    load();
    const auto first = records();
    const QString again = Fuzz::path(QStringLiteral("again.zor"));
    store->saveToFile(again, QString());
    // Emptied first, so that the records compared next can come only from again.zor.
    store->removeAll();
    store->loadFromFile(again);
    Fuzz::require(records() == first, "the authorisation records changed on a round trip");
}
