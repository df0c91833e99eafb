#pragma once

// The C library reads the time-zone file again (a stat of /etc/localtime) at
// every conversion between local time and UTC unless TZ is set, and Qt makes
// such a conversion for every local QDateTime it builds: loading an index of
// 100 000 items makes several hundred thousand of them.
class LocalTimeZone
{
public:
    // When TZ is not set, sets it to ":/etc/localtime", the same zone the
    // library and Qt use without it, read once. A change of the machine's
    // zone is then seen at the next start. Call at start, before threads.
    static void readOnce();
};
