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
    // Scheme, host and optional port (and path prefix) of the update service;
    // the check's path is appended to it. Downloads are taken only from its host.
    static QUrl updateServiceBase();
    // Time limit of the update check in milliseconds (default 5000; a value
    // that is not a positive number gives the default).
    static int updateTimeOut();
    // Largest update archive taken, in bytes (default 256 MiB; a value that
    // is not a positive number gives the default).
    static qint64 updateMaxSize();
    // Most files an update archive may hold (default 10000; a value that is
    // not a positive number gives the default).
    static int updateMaxFiles();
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
    static const char *const UpdateServiceSetting;
    static const char *const DefaultUpdateService;
    static const char *const UpdateTimeOutSetting;
    static const int DefaultUpdateTimeOut;
    static const char *const UpdateMaxSizeSetting;
    static const qint64 DefaultUpdateMaxSize;
    static const char *const UpdateMaxFilesSetting;
    static const int DefaultUpdateMaxFiles;
    static const char *const DefaultSupportEmail;
    static const char *const SupportPageSetting;
    static const char *const MakerSiteSetting;
    static const char *const MakerLineSetting;
    static const char *const DefaultMakerSite;
    static const char *const DefaultMakerLine;
};
