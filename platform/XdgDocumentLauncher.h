#pragma once

#include "DocumentLauncher.h"

#include <QString>

// The freedesktop way: the document's type from its name and content, its
// default application from `xdg-mime query default <type>`, opening through
// `xdg-open`, a chosen ".desktop" file through `gio launch`. Every program runs
// with an argument list, never through a shell; the document's path is always
// one argument of its own.
class XdgDocumentLauncher : public DocumentLauncher
{
public:
    struct Programs {
        QString xdgMime = QStringLiteral("xdg-mime");
        QString xdgOpen = QStringLiteral("xdg-open");
        QString gio = QStringLiteral("gio");
    };

    XdgDocumentLauncher() = default;
    explicit XdgDocumentLauncher(const Programs &programs) : m_programs(programs) {}

    Result openDefault(const QString &path) override;
    bool openWith(const QString &application, const QString &path) override;

    // How long the default-application query may take.
    static constexpr int QueryTimeoutMs = 5000;

private:
    bool hasDefaultApplication(const QString &path) const;

    Programs m_programs;
};
