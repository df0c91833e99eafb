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
