#pragma once

#include "DocumentLauncher.h"

#include <QString>

// Opens documents through the freedesktop tools: "xdg-mime query default" tells
// whether the type has an application, "xdg-open" opens, "gio launch" starts a
// chosen ".desktop" entry. Every path is one argument of the program started:
// no shell sees it.
class XdgDocumentLauncher : public DocumentLauncher
{
public:
    // The programs run; tests point them at scripts.
    struct Programs {
        QString xdgMime = QStringLiteral("xdg-mime");
        QString xdgOpen = QStringLiteral("xdg-open");
        QString gio = QStringLiteral("gio");
    };

    XdgDocumentLauncher() = default;
    explicit XdgDocumentLauncher(const Programs &programs) : m_programs(programs) {}

    Result openDefault(const QString &path) override;
    bool openWith(const QString &application, const QString &path) override;

    // The desktop entry that opens documents of the file's type; empty when none
    // is set or the query cannot run within a few seconds.
    QString defaultApplication(const QString &path) const;

private:
    Programs m_programs;
};
