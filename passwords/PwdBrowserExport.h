#pragma once

#include <QByteArray>

class Database;

// The text the companion browser reads from "pwdbrowser.zor": UTF-8, a header
// line and one line per account in store order, four quoted cells each
// (title, URL, user name, password), every line ended by a line feed. Inner
// quotes are doubled and every "%" of a URL becomes a blank.
class PwdBrowserExport
{
public:
    PwdBrowserExport() = delete;

    static QByteArray toBytes(Database &database);
};
