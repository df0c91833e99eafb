#pragma once

#include <QString>

// The texts that describe a vault's size: sizes in powers of 1024 with two
// decimals above 1024 bytes (single-precision, as the figures have always
// been computed), the flash drive's capacity and the share of it in use.
// Numbers are written the way of the default locale.
class VaultStats
{
public:
    // "1024 bytes", "1.50 KB", "1024.00 MB", "5.00 GB" (context "ZorVaultProperty").
    static QString sizeText(quint64 bytes);
    // The status-bar summary of a vault (context "MainWindow"): its name, the
    // protection of cipher kinds 1 to 3 and a line break, "Size: ...", for a
    // vault on the flash drive its capacity and share when the capacity is
    // known (not 0), and the file count.
    static QString summary(const QString &displayName, int cipherKind, quint64 bytes, bool onFlashDrive,
                           quint64 capacityKiB, int files);
    // " / 1024.00 MB", " / 8.00 GB"; empty for a capacity of 0.
    static QString capacityText(quint64 capacityKiB);
    // " (25.00% used)"; empty for a capacity of 0.
    static QString shareText(quint64 bytes, quint64 capacityKiB);
};
