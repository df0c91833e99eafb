#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class CListGroup;
class PwdDatabase;
class ZorCSVData;

// The rows of a 1Password delimited-text export: title, notes, user name,
// password and URL. The columns are those the header names ("title", "notes",
// "username", "password", and "url" or else "website"), wherever they stand
// among others; a header that does not name them all is skipped unread and
// the columns are taken in that order. All rows go into one target
// group, "1Password" (translated), found anywhere by lower-cased title or
// made a top group. An account of the same lower-cased title in the target
// group is offered for replacement instead of adding the row.
class Pwd1PasswordImport
{
    Q_DECLARE_TR_FUNCTIONS(PwdManagerDialog)

public:
    struct Result {
        bool cancelled = false;
        int accountsAdded = 0;
        int accountsReplaced = 0;
    };

    // Where each field stands.
    struct Columns {
        int title = 0, notes = 1, userName = 2, password = 3, url = 4;
    };
    // The columns csv's header names (header row on), else the fixed order.
    static Columns columns(const ZorCSVData &csv);

    // Called before each row with the bar's value; false cancels.
    using Step = std::function<bool(int percent)>;
    // Asked for a duplicate with the row's title; true replaces it.
    using Replace = std::function<bool(const QString &title)>;

    // "1Password" in the current language.
    static QString groupTitle();
    // The first group whose lower-cased title is groupTitle()'s, else a new
    // top group of that title (created tells which).
    static CListGroup *targetGroup(PwdDatabase &db, bool *created = nullptr);

    static Result run(PwdDatabase &db, const ZorCSVData &csv, CListGroup *target, const Step &step,
                      const Replace &replace);
};
