/*
 * Turns byte counts and capacities into translated, locale-formatted phrases for a vault's size,
 * without keeping any state. Sizes pass through one helper that picks the unit and another that
 * scales the number; the summary joins those phrases with the drive's capacity and share. Vault
 * sizes arrive in bytes but capacities in KiB, so the same constants yield different units on the
 * two paths.
 */
#include "VaultStats.h"

#include <QCoreApplication>
#include <QLocale>

namespace
{
const quint64 KB = 1024;
const quint64 MB = 1048576;
const quint64 GB = 1073741824;

// Single precision, as the figures were always computed: 1536 bytes are 1.50 KB.
// Written the way of the default locale, which follows the chosen language.
QString scaled(quint64 value, quint64 unit)
{
    // The units are powers of two, so their reciprocals are exact and only the conversion to float
    // can round.
    const float result = float(value) * (1.0f / float(unit));
    return QLocale().toString(double(result), 'f', 2);
}

// forms: the four phrases for bytes, KB, MB and GB, each holding "%1".
QString sized(quint64 bytes, const char *context, const char *const forms[4])
{
    // Each limit belongs to the smaller unit: 1048576 bytes read "1024.00 KB", not "1.00 MB".
    if (bytes <= KB)
        return QCoreApplication::translate(context, forms[0]).arg(QLocale().toString(bytes));
    if (bytes <= MB)
        return QCoreApplication::translate(context, forms[1]).arg(scaled(bytes, KB));
    if (bytes <= GB)
        return QCoreApplication::translate(context, forms[2]).arg(scaled(bytes, MB));
    return QCoreApplication::translate(context, forms[3]).arg(scaled(bytes, GB));
}
} // namespace

QString VaultStats::sizeText(quint64 bytes)
{
    // The macros only mark the phrases for extraction; sized() translates them on each call, so
    // its context must match theirs.
    static const char *const forms[4] = {QT_TRANSLATE_NOOP("ZorVaultProperty", "%1 bytes"),
                                         QT_TRANSLATE_NOOP("ZorVaultProperty", "%1 KB"),
                                         QT_TRANSLATE_NOOP("ZorVaultProperty", "%1 MB"),
                                         QT_TRANSLATE_NOOP("ZorVaultProperty", "%1 GB")};
    return sized(bytes, "ZorVaultProperty", forms);
}

QString VaultStats::capacityText(quint64 capacityKiB)
{
    if (capacityKiB == 0)
        return QString();
    // Counted in KiB, MB here means 1 GiB: 8388608 KiB gives " / 8.00 GB".
    if (capacityKiB <= MB)
        return QCoreApplication::translate("MainWindow", " / %1 MB").arg(scaled(capacityKiB, KB));
    return QCoreApplication::translate("MainWindow", " / %1 GB").arg(scaled(capacityKiB, MB));
}

QString VaultStats::shareText(quint64 bytes, quint64 capacityKiB)
{
    // A capacity the size query could not tell is no divisor.
    if (capacityKiB == 0)
        return QString();
    // Whole bytes used per KiB of capacity, fraction dropped: 2147483648 / 8388608 = 256, and
    // 25600 / 1024 gives 25.00%.
    const quint64 quotient = bytes / capacityKiB;
    const float share = float(quotient * 100) * (1.0f / 1024.0f);
    return QCoreApplication::translate("MainWindow", " (%1% used)").arg(QLocale().toString(double(share), 'f', 2));
}

QString VaultStats::summary(const QString &displayName, int cipherKind, quint64 bytes, bool onFlashDrive,
                            quint64 capacityKiB, int files)
{
    QString text = displayName;
    // Any other kind adds neither the phrase nor its line break.
    const char *cipher = cipherKind == 2 ? "AES256" : cipherKind == 1 ? "AES128" : cipherKind == 3 ? "ZOR512" : nullptr;
    if (cipher)
        text += QCoreApplication::translate("MainWindow", ", Vault Protection: %1").arg(QLatin1String(cipher)) +
                QLatin1Char('\n');
    static const char *const forms[4] = {
        QT_TRANSLATE_NOOP("MainWindow", "Size: %1 bytes"), QT_TRANSLATE_NOOP("MainWindow", "Size: %1 KB"),
        QT_TRANSLATE_NOOP("MainWindow", "Size: %1 MB"), QT_TRANSLATE_NOOP("MainWindow", "Size: %1 GB")};
    text += sized(bytes, "MainWindow", forms);
    // Both texts are empty for a capacity of 0, so no check is needed here.
    if (onFlashDrive)
        text += capacityText(capacityKiB) + shareText(bytes, capacityKiB);
    text += QCoreApplication::translate("MainWindow", " (%1 items)").arg(QLocale().toString(files));
    return text;
}
