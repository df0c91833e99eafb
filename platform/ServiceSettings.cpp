#include "ServiceSettings.h"

#include "ZORLogger.h"

#include <QHostAddress>
#include <QSettings>

const char *const ServiceSettings::ReportServiceSetting = "Services/ReportService";
const char *const ServiceSettings::SupportEmailSetting = "Services/SupportEmail";
const char *const ServiceSettings::DefaultReportService = "https://reports.tarnwell.invalid";
const char *const ServiceSettings::DefaultSupportEmail = "support@tarnwell.invalid";

namespace
{
QString appSetting(const char *key)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tarnwell"),
                       QStringLiteral("VennoxVeltrane"));
    return settings.value(QLatin1String(key)).toString().trimmed();
}
} // namespace

bool ServiceSettings::isAllowedServiceUrl(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && QHostAddress(url.host()) == QHostAddress(QHostAddress::LocalHost);
}

QUrl ServiceSettings::reportServiceBase()
{
    const QString configured = appSetting(ReportServiceSetting);
    if (!configured.isEmpty()) {
        const QUrl url(configured, QUrl::StrictMode);
        if (isAllowedServiceUrl(url))
            return url;
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "ignoring the report service address" << configured;
    }
    return QUrl(QLatin1String(DefaultReportService));
}

QString ServiceSettings::supportEmail()
{
    const QString configured = appSetting(SupportEmailSetting);
    return configured.isEmpty() ? QString::fromLatin1(DefaultSupportEmail) : configured;
}
