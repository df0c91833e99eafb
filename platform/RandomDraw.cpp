/*
 * Maps 32-bit draws onto a range without favouring any result. Both overloads end in draw(), which
 * asks the source that was set or, without one, the system's generator.
 */
#include "RandomDraw.h"

#include <QRandomGenerator>

namespace
{

RandomDraw::Source &source()
{
    static RandomDraw::Source s;
    return s;
}

quint32 draw()
{
    const RandomDraw::Source &s = source();
    return s ? s() : QRandomGenerator::system()->generate();
}

} // namespace

quint32 RandomDraw::bounded(quint32 n)
{
    if (n <= 1)
        return 0;
    // 2^32 mod n: the draws at and above 2^32 - remainder would favour the
    // low results.
    const quint32 remainder = quint32((quint64(1) << 32) % n);
    // For n = 10 the remainder is 6, so draws from 4294967290 up are thrown away.
    const quint64 limit = (quint64(1) << 32) - remainder;
    for (;;) {
        const quint32 r = draw();
        if (quint64(r) < limit)
            return r % n;
    }
}

int RandomDraw::bounded(int low, int high)
{
    if (high <= low)
        return low;
    const quint32 span = quint32(qint64(high) - qint64(low) + 1);
    return int(qint64(low) + bounded(span));
}

void RandomDraw::setSource(Source source_)
{
    source() = std::move(source_);
}
