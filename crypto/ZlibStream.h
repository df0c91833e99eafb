#pragma once

#include <zlib.h>

// One zlib stream, deflating or inflating, whose state is freed on every way
// out once it has started.
class ZlibStream
{
public:
    ZlibStream() = default;
    ~ZlibStream();
    ZlibStream(const ZlibStream &) = delete;
    ZlibStream &operator=(const ZlibStream &) = delete;

    // deflateInit() and inflateInit(): zlib's code, Z_OK when the stream started.
    int startDeflate(int level);
    int startInflate();
    // deflateReset() or inflateReset() of a started stream: a new stream with
    // the same settings, whose output is that of a fresh start.
    int restart();

    z_stream s = {};

private:
    enum State { Idle, Deflating, Inflating };
    State m_state = Idle;
};
