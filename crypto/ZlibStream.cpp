/*
 * Starts, restarts and ends one zlib stream, with m_state recording which kind is live so that the
 * matching reset or end function is called.
 */
#include "ZlibStream.h"

ZlibStream::~ZlibStream()
{
    if (m_state == Deflating)
        deflateEnd(&s);
    else if (m_state == Inflating)
        inflateEnd(&s);
}

int ZlibStream::startDeflate(int level)
{
    const int code = deflateInit(&s, level);
    // A failed start leaves m_state as it was, so no end function runs for it.
    if (code == Z_OK)
        m_state = Deflating;
    return code;
}

int ZlibStream::startInflate()
{
    const int code = inflateInit(&s);
    if (code == Z_OK)
        m_state = Inflating;
    return code;
}

int ZlibStream::restart()
{
    if (m_state == Deflating)
        return deflateReset(&s);
    if (m_state == Inflating)
        return inflateReset(&s);
    return Z_STREAM_ERROR;
}
