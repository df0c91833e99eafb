// An encrypted device file opened for reading and read to its end.
#include "FuzzHelper.h"
#include "ZORCipherProps.h"
#include "ZORCryptoFile.h"

// Plain input is written through one ZORCryptoFile and read back through another, which must
// return the same bytes and the number 7 stored with them. Stored input goes to disk as it is.
// Opening may then refuse it with a code from 1 to 5, which must leave the file unchanged, or
// accept it, and the length read must then follow from the file's size.
static void setup() {}

TW_FUZZ_TARGET(setup)
{
    const QString file = Fuzz::path(QStringLiteral("device.zcf"));
    const ZORKey key("password");
    QByteArray plain;
    if (input.mode == Fuzz::Plain) {
        // The plain content written under the cipher the first byte picks.
        if (input.bytes.isEmpty())
            return;
        // The cast keeps bytes above 127 from giving a negative remainder, so the id is 1 to 7:
        // byte 255 gives 255 % 7 + 1 = 4.
        ZORCipher id = uchar(input.bytes.at(0)) % 7 + 1;
        unsigned int value = 7;
        plain = input.bytes.mid(1);
        ZORCryptoFile out(file);
        Fuzz::require(out.open(QIODevice::WriteOnly, &id, key, &value) == 0, "a device file was not created");
        Fuzz::require(out.write(plain) == plain.size(), "a device file was not written");
        out.close();
    } else {
        Fuzz::writeFile(file, input.bytes);
    }

    ZORCryptoFile in(file);
    ZORCipher cipher = 0;
    unsigned int value = 0;
    const int opened = in.open(QIODevice::ReadOnly, &cipher, key, &value);
    Fuzz::require(opened >= 0 && opened <= 5, "an unknown result of open");
    if (opened != 0) {
        Fuzz::require(input.mode == Fuzz::Stored, "a written device file did not open");
        Fuzz::require(Fuzz::readFile(file) == input.bytes, "a refused device file changed");
        return;
    }
    Fuzz::require(ZORCipherProps(cipher).isValid(), "a device file opened with an unknown cipher");
    const QByteArray read = in.readAll();
    in.close();
    if (input.mode == Fuzz::Plain)
        Fuzz::require(read == plain && value == 7, "a device file changed on a round trip");
    else
        Fuzz::require(read.size() == input.bytes.size() - ZORCryptoFile::HeaderSize - 4, "a device file read short");
}
