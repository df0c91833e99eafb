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

    static bool isAllowedServiceUrl(const QUrl &url);

    // Setting keys ("Services" group) and their defaults.
    static const char *const ReportServiceSetting;
    static const char *const SupportEmailSetting;
    static const char *const DefaultReportService;
    static const char *const DefaultSupportEmail;
};
