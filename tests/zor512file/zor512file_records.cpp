// Prints the ZOR512 file format and text records in the text form the Python
// reference model prints with the argument "file", so that the two can be
// compared line by line.

#include "FileCipher.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace
{
// fputs() stops at the first zero byte, so binary data has to arrive here as hex.
void print(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
}

// The same length gives the same bytes, and a shorter input is the start of a longer one: 7, 138,
// 13 and so on. As 131 is odd, 256 different values pass before the pattern repeats.
QByteArray fileBytes(int length)
{
    QByteArray data(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        data[i] = char((i * 131 + 7) & 0xFF);
    return data;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

int main()
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain"));
    const QString result = dir.filePath(QStringLiteral("result"));

    // (i * 73) % 255 + 1 stays within 1 to 255, so no key byte is zero; constData() carries no
    // length along.
    QByteArray driveKey;
    for (int i = 0; i < 64; ++i)
        driveKey.append(char((i * 73) % 255 + 1));
    const std::pair<const char *, QByteArray> keys[] = {
        {"drive", driveKey}, {"archive", "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+/"}};
    const int lengths[] = {0, 1, 3, 4, 511, 512, 513, 515, 1024, 1027, 2100};
    for (const auto &key : keys) {
        for (int length : lengths) {
            if (!writeFile(plain, fileBytes(length)))
                return 1;
            // Both modes read the same pattern: decrypt works on the raw input, not on what
            // encrypt wrote.
            for (const char *mode : {"encrypt", "decrypt"}) {
                if (mode[0] == 'e')
                    FileCipher::encryptFile512(plain, result, key.second.constData());
                else
                    FileCipher::decryptFile512(plain, result, key.second.constData());
                const QByteArray bytes = readFile(result);
                const QByteArray head = QByteArray("file ") + mode + " " + key.first + " ";
                // An empty result gives the loop below nothing to print, so length 0 gets a fixed
                // line of its own.
                if (length == 0)
                    print(head + "0 0:");
                // mid() clips at the end: a result of 513 bytes gives offsets 0 to 512, the last
                // line holding one byte.
                for (int offset = 0; offset < bytes.size(); offset += 64)
                    print(head + QByteArray::number(length) + " " + QByteArray::number(offset) + ": " +
                          bytes.mid(offset, 64).toHex());
            }
        }
    }

    char textKey[] = "0123456789abcdefghijklmnopqrstuv";
    QString ascii200;
    // 7 and 94 share no factor, so each character from 0x21 to 0x7E comes up before the first
    // repeat.
    for (int i = 0; i < 200; ++i)
        ascii200.append(QChar(0x21 + (i * 7) % 94));
    const std::pair<const char *, QString> texts[] = {
        {"ascii200", ascii200},
        {"address", QString::fromUtf8("https://accounts.example.com/login?user=m\u00fcller")},
        {"astral", QString::fromUtf8("key \U0001F511 \u00e9t\u00e9")},
        {"empty", QString()}};
    for (const auto &text : texts) {
        for (const char *mode : {"encrypt", "decrypt"}) {
            unsigned int *key = reinterpret_cast<unsigned int *>(textKey);
            const QString out = mode[0] == 'e' ? FileCipher::encrypt(text.second, key, 0, 0, 0)
                                               : FileCipher::decrypt(text.second, key, 0, 0, 0);
            QByteArray units;
            // Printed as UTF-16 units, so a character beyond U+FFFF shows as two: U+1F511 would be
            // d83d dd11.
            for (const QChar c : out)
                units += (units.isEmpty() ? "" : " ") + QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
            print(QByteArray("text ") + mode + " " + text.first + ": " + units);
        }
    }
    return 0;
}
