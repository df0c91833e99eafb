#pragma once

#include <QString>
#include <QUrl>

// Addresses of the web services the program talks to, read in one place from
// the application's own settings (not a drive's settings file).
//
// A service address must be https, or plain http on 127.0.0.1 (a local test
// server); anything else is ignored in favour of the default. The defaults lie
// under the reserved domain ".invalid", so an unconfigured program reaches no
// one.
class ServiceSettings
{
public:
    // Scheme, host and optional port (and path prefix) of the problem-report
    // service; the report's own path is appended to it.
    static QUrl reportServiceBase();
    // The e-mail address the problem box asks users to write to.
    static QString supportEmail();

    // The online-support page: the setting, or `fallback` (the program's own
    // default, which a catalogue may replace) when the setting is unset or not
    // allowed.
    static QUrl supportPage(const QUrl &fallback);
    // The drive maker's site (the About link) and the maker's line.
    static QUrl makerSite();
    static QString makerLine();

    static bool isAllowedServiceUrl(const QUrl &url);

    // Setting keys ("Services" group) and their defaults.
    static const char *const ReportServiceSetting;
    static const char *const SupportEmailSetting;
    static const char *const DefaultReportService;
    static const char *const DefaultSupportEmail;
    static const char *const SupportPageSetting;
    static const char *const MakerSiteSetting;
    static const char *const MakerLineSetting;
    static const char *const DefaultMakerSite;
    static const char *const DefaultMakerLine;
};
