// Prints the key file records in the text form the Python reference model
// prints with the argument "keyfile", so that the two can be compared line by
// line: the password hash, the engine key and the stored bytes of saveKey, and
// what loadKey reads back.

#include "KeyFactory.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>
#include <cstring>

namespace
{
QByteArray keyBytes(const char *label)
{
    QByteArray key;
    if (!std::strcmp(label, "count")) {
        for (int i = 1; i <= 64; ++i)
            key.append(char(i));
    } else if (!std::strcmp(label, "high")) {
        for (int i = 0; i < 64; ++i)
            key.append(char((i * 37) % 255 + 1));
        key.append("tail beyond 64");
    } else {
        key = "abc";
    }
    return key;
}

void print(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
}
} // namespace

int main()
{
    QTemporaryDir dir;
    // The built-in salt, whatever the user's own settings say.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());

    const QString passwords[] = {QStringLiteral("password"), QString(), QString::fromUtf8("\u20acuro"),
                                 QString::fromUtf8("p\u00e4ssw\u00f6rd"), QString::fromUtf8("\U0001F600 smile")};
    const char *const keyLabels[] = {"count", "high", "short"};
    for (const QString &password : passwords) {
        const QByteArray label = password.toUtf8().toHex();
        const QString h = KeyFactory::hash(password);
        print("hash " + label + ": " + h.toLatin1());

        unsigned char engineKey[32];
        KeyFactory::engineKey(h, engineKey);
        QByteArray words;
        for (int i = 0; i < 8; ++i)
            words += (i ? " " : "") +
                     QByteArray::number(qFromLittleEndian<quint32>(engineKey + 4 * i), 16).rightJustified(8, '0');
        print("enginekey " + label + ": " + words);

        const int keyCount = password == QLatin1String("password") ? 3 : 1;
        for (int k = 0; k < keyCount; ++k) {
            const QString path = dir.filePath(QStringLiteral("key.zok"));
            KeyFactory::saveKey(keyBytes(keyLabels[k]).constData(), password, path);
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return 1;
            print("keyfile " + label + " " + keyLabels[k] + ": " + file.readAll().toHex());
            char *key = KeyFactory::loadKey(password, path);
            print("loadkey " + label + " " + keyLabels[k] + ": " + QByteArray(key).toHex());
            delete[] key;
        }
    }
    return 0;
}
