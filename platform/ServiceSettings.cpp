/*
 * Reads service addresses, update limits and support texts from the user's INI settings and puts a
 * default in place of what is unset or unusable. Each getter reads its setting anew, so no value
 * is kept here between calls. Addresses pass through allowedAddress(), numbers must parse and be
 * positive, and the e-mail address and maker's line are taken as they stand unless empty.
 */
#include "ServiceSettings.h"

#include "ZORLogger.h"

#include <QHostAddress>
#include <QSettings>

// The part before the slash is the INI section, so these keys stand under [Services].
const char *const ServiceSettings::ReportServiceSetting = "Services/ReportService";
const char *const ServiceSettings::UpdateServiceSetting = "Services/UpdateService";
const char *const ServiceSettings::DefaultUpdateService = "https://updates.tarnwell.invalid";
const char *const ServiceSettings::UpdateTimeOutSetting = "Services/UpdateTimeOut";
const int ServiceSettings::DefaultUpdateTimeOut = 5000;
const char *const ServiceSettings::UpdateMaxSizeSetting = "Services/UpdateMaxSize";
// The first factor is 64 bits wide, so the whole product is; it comes to 268435456 bytes.
const qint64 ServiceSettings::DefaultUpdateMaxSize = qint64(256) * 1024 * 1024;
const char *const ServiceSettings::UpdateMaxFilesSetting = "Services/UpdateMaxFiles";
const int ServiceSettings::DefaultUpdateMaxFiles = 10000;
const char *const ServiceSettings::SupportEmailSetting = "Services/SupportEmail";
const char *const ServiceSettings::DefaultReportService = "https://reports.tarnwell.invalid";
const char *const ServiceSettings::DefaultSupportEmail = "support@tarnwell.invalid";
const char *const ServiceSettings::SupportPageSetting = "Services/SupportPage";
const char *const ServiceSettings::MakerSiteSetting = "Services/MakerSite";
const char *const ServiceSettings::MakerLineSetting = "Services/MakerLine";
const char *const ServiceSettings::DefaultMakerSite = "https://www.drivemaker.invalid";
const char *const ServiceSettings::DefaultMakerLine = "Made for the drive's maker";

namespace
{
QString appSetting(const char *key)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tarnwell"),
                       QStringLiteral("VennoxVeltrane"));
    // A missing key and one holding only spaces both give an empty string, so callers test for
    // empty alone.
    return settings.value(QLatin1String(key)).toString().trimmed();
}
} // namespace

bool ServiceSettings::isAllowedServiceUrl(const QUrl &url)
{
    // User info, a query or a fragment rules an address out whatever its scheme; the last two
    // would also get in the way of a path appended to the base.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && QHostAddress(url.host()) == QHostAddress(QHostAddress::LocalHost);
}

namespace
{
// The configured address when it is allowed; otherwise `fallback`, with a
// warning when something not allowed was configured.
QUrl allowedAddress(const char *key, const QUrl &fallback, const char *what)
{
    const QString configured = appSetting(key);
    if (!configured.isEmpty()) {
        // StrictMode makes a malformed address invalid instead of repairing it, so it ends in the
        // warning below.
        const QUrl url(configured, QUrl::StrictMode);
        if (ServiceSettings::isAllowedServiceUrl(url))
            return url;
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "ignoring the" << what << "address" << configured;
    }
    return fallback;
}
} // namespace

QUrl ServiceSettings::reportServiceBase()
{
    return allowedAddress(ReportServiceSetting, QUrl(QLatin1String(DefaultReportService)), "report service");
}

QUrl ServiceSettings::updateServiceBase()
{
    return allowedAddress(UpdateServiceSetting, QUrl(QLatin1String(DefaultUpdateService)), "update service");
}

int ServiceSettings::updateTimeOut()
{
    bool ok = false;
    // Unset values, text such as "5s" and numbers too large for an int all clear ok; zero and
    // negative ones fail the test after it.
    const int ms = appSetting(UpdateTimeOutSetting).toInt(&ok);
    return ok && ms > 0 ? ms : DefaultUpdateTimeOut;
}

qint64 ServiceSettings::updateMaxSize()
{
    bool ok = false;
    // Read as 64 bits, so that limits of 2 GiB and more are accepted.
    const qint64 bytes = appSetting(UpdateMaxSizeSetting).toLongLong(&ok);
    return ok && bytes > 0 ? bytes : DefaultUpdateMaxSize;
}

int ServiceSettings::updateMaxFiles()
{
    bool ok = false;
    const int files = appSetting(UpdateMaxFilesSetting).toInt(&ok);
    return ok && files > 0 ? files : DefaultUpdateMaxFiles;
}

QUrl ServiceSettings::supportPage(const QUrl &fallback)
{
    // The caller's fallback is returned as given, without the test a configured address must pass.
    return allowedAddress(SupportPageSetting, fallback, "support page");
}

QUrl ServiceSettings::makerSite()
{
    return allowedAddress(MakerSiteSetting, QUrl(QLatin1String(DefaultMakerSite)), "maker's site");
}

QString ServiceSettings::makerLine()
{
    const QString configured = appSetting(MakerLineSetting);
    return configured.isEmpty() ? QString::fromLatin1(DefaultMakerLine) : configured;
}

QString ServiceSettings::supportEmail()
{
    const QString configured = appSetting(SupportEmailSetting);
    return configured.isEmpty() ? QString::fromLatin1(DefaultSupportEmail) : configured;
}
