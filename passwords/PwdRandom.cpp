/*
 * Fills a buffer from the system generator in steps of one 32-bit word.
 */
#include "PwdRandom.h"

#include <QRandomGenerator>

#include <cstring>

void getRandomBytes(void *buffer, int count, int size, bool)
{
    // Widened first, so the product cannot overflow int.
    const qint64 total = qint64(count) * qint64(size);
    if (total <= 0 || !buffer)
        return;
    auto *bytes = static_cast<unsigned char *>(buffer);
    QRandomGenerator *source = QRandomGenerator::system();
    qint64 done = 0;
    while (done < total) {
        const quint32 word = source->generate();
        // The last word may be used in part: 10 bytes take 4, 4 and 2.
        const qint64 n = qMin<qint64>(4, total - done);
        std::memcpy(bytes + done, &word, size_t(n));
        done += n;
    }
}
