#pragma once

#include <functional>

class PwdDatabase;
class ZorCSVData;

// The rows of a LastPass CSV export: URL, user name, password, notes, name
// and grouping path (backslash-separated, an empty part standing for the
// group "Lastpass"). The columns are those the header names ("url",
// "username", "password", "extra", "name", "grouping"; newer exports add
// others, such as "totp"); a header that does not name them all is skipped
// unread and the columns are taken in that order. Each level of a path is
// the first group in list order whose lower-cased title matches, wherever it
// stands; a missing level is created as the last child of the level above
// (or a new top group). A first pass makes the groups, a second adds every
// row as a new account.
class PwdLastPassImport
{
public:
    static const char *const DefaultGroup; // "Lastpass"
    static const char *const DefaultTitle; // "lasspassAccount"

    struct Result {
        bool cancelled = false;
        int groupsAdded = 0;
        int accountsAdded = 0;
    };

    // Where each field stands.
    struct Columns {
        int url = 0, userName = 1, password = 2, extra = 3, name = 4, grouping = 5;
    };
    // The columns csv's header names (header row on), else the fixed order.
    static Columns columns(const ZorCSVData &csv);

    // Called before each row of both passes with the bar's value (to 50 in
    // the first pass, to 100 in the second); false cancels from there on.
    using Step = std::function<bool(int percent)>;

    static Result run(PwdDatabase &db, const ZorCSVData &csv, const Step &step);
};
