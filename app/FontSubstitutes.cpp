#include "FontSubstitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

void FontSubstitutes::install()
{
    // Each family with the installed families that replace it best, best first:
    // Carlito has Calibri's metrics; Lucida Grande and the dialog font are wide
    // sans-serif faces close to DejaVu Sans and Noto Sans.
    const struct {
        const char *family;
        const char *replacements[3];
    } table[] = {
        {"Calibri", {"Carlito", "Noto Sans", "DejaVu Sans"}},
        {"Lucida Grande", {"DejaVu Sans", "Noto Sans", "Liberation Sans"}},
        {"MS Shell Dlg 2", {"Noto Sans", "DejaVu Sans", "Liberation Sans"}},
    };
    const QStringList installed = QFontDatabase().families();
    for (const auto &row : table) {
        const QString family = QString::fromLatin1(row.family);
        if (installed.contains(family, Qt::CaseInsensitive))
            continue;
        QStringList replacements;
        for (const char *r : row.replacements)
            if (installed.contains(QString::fromLatin1(r), Qt::CaseInsensitive))
                replacements << QString::fromLatin1(r);
        if (!replacements.isEmpty())
            QFont::insertSubstitutions(family, replacements);
    }
}
