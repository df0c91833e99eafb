// A drive's settings file (enciphered) or its work copy (plain INI), read key
// by key with each key's type and default, then the update schedule's
// decision; and a backup's "backup.zor".
#include "DriveBackup.h"
#include "DriveSettings.h"
#include "FuzzHelper.h"
#include "UpdateSchedule.h"
#include "ZORException.h"

#include <QDataStream>
#include <QDate>
#include <QFileInfo>
#include <QPoint>
#include <QSettings>
#include <QSize>

namespace {

void setup() {}

// Every key the program reads, as its reader asks for it, in one text.
QByteArray readAll(QSettings &s)
{
    QByteArray out;
    QDataStream values(&out, QIODevice::WriteOnly);
    s.beginGroup(QStringLiteral("MainWindow"));
    values << s.value(QStringLiteral("size"), QSize(1024, 580)).toSize()
           << s.value(QStringLiteral("pos"), QPoint(0, 0)).toPoint()
           << s.value(QStringLiteral("MainWindow/geometry")).toByteArray()
           << s.value(QStringLiteral("MainWindow/windowState")).toByteArray()
           << s.value(QStringLiteral("splitterSizes")).toByteArray()
           << s.value(QStringLiteral("comp_splitterSizes")).toByteArray()
           << s.value(QStringLiteral("treeHeader"), QByteArray()).toByteArray()
           << s.value(QStringLiteral("comp_treeHeader"), QByteArray()).toByteArray()
           << s.value(QStringLiteral("Vkey"), 1).toInt();
    s.endGroup();
    s.beginGroup(QStringLiteral("Settings"));
    values << s.value(QStringLiteral("Language")).toString()
           << s.value(QStringLiteral("passwordhint"), QString()).toString()
           << s.value(QStringLiteral("doNotShowHowTo"), false).toBool()
           << s.value(QStringLiteral("encryptionMethod"), 2).toInt()
           << s.value(QStringLiteral("DoNotAsk"), false).toBool();
    s.endGroup();
    s.beginGroup(QStringLiteral("Update"));
    const QVariant check = s.value(QStringLiteral("CheckUpdate"));
    const QVariant date = s.value(QStringLiteral("DateCheckUpdate"));
    values << s.value(QStringLiteral("CheckUpdate"), 0).toInt() << date.toDate();
    s.endGroup();
    const UpdateSchedule::Decision decision = UpdateSchedule::decide(check, date, QDate(2026, 6, 1));
    values << decision.due << decision.checkUpdate << decision.date << int(UpdateSchedule::choiceOf(check))
           << UpdateSchedule::intervalDays(decision.checkUpdate);
    if (decision.due)
        Fuzz::require(UpdateSchedule::intervalDays(decision.checkUpdate) > 0, "a due check without a schedule");
    return out;
}

} // namespace

TW_FUZZ_TARGET(setup)
{
    // The restore dialog's reading of a backup's date.
    static quint64 backups = 0;
    const QString backup = Fuzz::path(QStringLiteral("backup%1").arg(++backups));
    Fuzz::writeFile(backup + QStringLiteral("/backup.zor"), input.bytes);
    DriveBackup::backupDate(backup);

    // QSettings caches files by name, size and time: a fresh name per input
    // keeps the previous input's text from standing in for this one's.
    static quint64 count = 0;
    const QString folder = Fuzz::path(QStringLiteral("drive%1/VennoxVeltrane Vault/System Files").arg(++count));
    const DriveSettings drive(folder);
    const bool enciphered = input.mode == Fuzz::Stored;
    Fuzz::writeFile(enciphered ? drive.filePath() : drive.workCopyPath(), input.bytes);

    QByteArray first;
    bool wellFormed = false;
    try {
        const auto settings = drive.open();
        first = readAll(*settings);
        // Sections are parsed when first asked for: all of them are, so that a
        // garbled line anywhere shows in the status.
        settings->allKeys();
        wellFormed = settings->status() == QSettings::NoError;
    } catch (const ZORException &) {
        Fuzz::require(false, "opening the settings threw");
    }
    if (enciphered && !drive.hasWorkCopy()) {
        // Unreadable: kept aside byte for byte, and nothing else written.
        Fuzz::require(!drive.hasFile(), "an unreadable settings file stayed in place");
        Fuzz::require(Fuzz::readFile(drive.filePath() + QStringLiteral(".unreadable")) == input.bytes,
                      "an unreadable settings file was not kept as it was");
        return;
    }

    if (!enciphered && !drive.hasWorkCopy()) {
        // One holding a value of an unknown type: kept aside byte for byte.
        Fuzz::require(Fuzz::readFile(drive.workCopyPath() + QStringLiteral(".unreadable")) == input.bytes,
                      "an odd work copy was not kept as it was");
        Fuzz::require(!drive.hasFile(), "a settings file appeared");
        return;
    }

    // A garbled work copy is used for what it holds; enciphered back, it is
    // then an unreadable file, kept aside.
    if (!wellFormed)
        return;
    // Enciphered back and read again, every value is the same.
    drive.encryptBack();
    Fuzz::require(!drive.hasWorkCopy() && drive.hasFile(), "the work copy was not enciphered back");
    const auto again = drive.open();
    Fuzz::require(readAll(*again) == first, "the settings changed on a round trip");
}
