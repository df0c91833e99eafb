// The drive's key file, read under the password "password".
#include "FuzzHelper.h"
#include "KeyFactory.h"
#include "ZORException.h"

#include <cstring>

static void setup() {}

TW_FUZZ_TARGET(setup)
{
    const QString password = QStringLiteral("password");
    const QString file = Fuzz::path(QStringLiteral("key.dat"));
    QByteArray stored = input.bytes;
    if (input.mode == Fuzz::Plain) {
        // The plain record: "ZORK" and the key text, sealed as the writer does.
        const QByteArray text = input.bytes.left(KeyFactory::KeyLength);
        stored = KeyFactory::sealKey(text.constData(), KeyFactory::hash(password));
    }
    Fuzz::writeFile(file, stored);

    char *key = nullptr;
    try {
        key = KeyFactory::loadKey(password, file);
    } catch (const ZORException &) {
        Fuzz::require(Fuzz::readFile(file) == stored, "a refused key file changed");
        Fuzz::require(Fuzz::snapshot(Fuzz::dir()).size() == 1, "a refused key file left files behind");
        return;
    }
    Fuzz::require(key != nullptr && std::strlen(key) <= size_t(KeyFactory::KeyLength), "key text too long");
    if (input.mode == Fuzz::Plain) {
        // The file was written from the key text: reading it was the round
        // trip, and the engine is keyed twice rather than four times.
        const QByteArray text = input.bytes.left(KeyFactory::KeyLength);
        Fuzz::require(QByteArray(key) == QByteArray(text.constData()), "the key changed on a round trip");
        KeyFactory::releaseKey(key);
        return;
    }

    // Written and read again, the key is the same.
    const QString again = Fuzz::path(QStringLiteral("again.dat"));
    KeyFactory::saveKey(key, password, again);
    char *back = KeyFactory::loadKey(password, again);
    Fuzz::require(std::strcmp(key, back) == 0, "the key changed on a round trip");
    KeyFactory::releaseKey(back);
    KeyFactory::releaseKey(key);
}
