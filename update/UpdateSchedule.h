#pragma once

#include <QDate>
#include <QVariant>

// The update schedule kept in the group "Update" of a drive's settings:
// "CheckUpdate" (1 weekly, 2 every two weeks, 3 monthly; absent = not yet
// set; 0, another number or a text = never) and "DateCheckUpdate" (the day
// of the last scheduled check).
class UpdateSchedule
{
public:
    // Choices of the update settings dialog.
    enum Choice { Never = 0, Weekly = 1, EveryTwoWeeks = 2, Monthly = 3 };

    struct Decision {
        bool due = false;
        // What to store when due (both keys are written then); unused otherwise.
        int checkUpdate = 0;
        QDate date;
    };

    // `checkUpdate` and `date` are the stored values (an invalid QVariant for
    // a missing key). A schedule not yet set is due at once and becomes
    // weekly; 1 to 3 are due once their days have passed since the date, or
    // at once without a readable date; anything else is never due.
    static Decision decide(const QVariant &checkUpdate, const QVariant &date, const QDate &today);
    // Days between scheduled checks for 1 to 3; 0 otherwise.
    static int intervalDays(int checkUpdate);
    // The dialog's choice for a stored value: weekly when absent, 1 to 3 as
    // they are, Never for anything else.
    static Choice choiceOf(const QVariant &checkUpdate);
};
