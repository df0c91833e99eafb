#pragma once

#include "DocumentLauncher.h"

#include <QString>
#include <QStringList>

// Opens documents through the freedesktop tools: "xdg-mime query default" tells
// whether the type has an application, "xdg-open" opens, "gio launch" starts a
// chosen ".desktop" entry. Every path is one argument of the program started:
// no shell sees it. An opener that cannot start, or that ends reporting a
// failure soon after its start, is reported with the reason.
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
    bool openUrl(const QUrl &url) override;

    // The desktop entry that opens documents of the file's type; empty when none
    // is set or the query cannot run within a few seconds.
    QString defaultApplication(const QString &path) const;

    // How long after its start an opener's failure still counts as the
    // launch's. xdg-open may wait for the application it started, whose own
    // end later says nothing about the launch.
    static const int LaunchWindowMsecs;

private:
    // Starts the opener for `target` without waiting for its end; false
    // (reported) when it cannot be started. The report of a later failure
    // needs nothing of this launcher, which may be gone by then.
    static bool launch(const QString &program, const QStringList &arguments, const QString &target, bool isXdgOpen);
    // Why the opener's end is a failure: it ended with `code`, or crashed.
    static QString failureReason(const QString &program, int code, bool crashed, bool isXdgOpen);

    Programs m_programs;
};
