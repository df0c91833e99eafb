#pragma once
#include <QByteArray>
#include <QString>

// QSettings turns an INI value written as "@Variant(...)" or "@DateTime(...)"
// back into a value by reading the bytes inside with QDataStream, whatever
// type they name. For a list type that read reserves room for the count it
// finds first, so a few bytes edited into a settings file on the drive could
// ask for gigabytes and end the program. The only such value the program
// writes is a date, so a text holding any other is refused before QSettings
// ever parses it.
namespace IniText
{
// False when `text`, decoded as QSettings decodes INI values, holds a value
// stored as anything but a date.
bool storesOnlyDates(const QByteArray &text);
// The same for a file; a file that cannot be read holds nothing of the kind.
bool fileStoresOnlyDates(const QString &path);
} // namespace IniText
