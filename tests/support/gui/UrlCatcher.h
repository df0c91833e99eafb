#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QWidget>

// Catches the addresses handed to QDesktopServices::openUrl for the schemes
// given, so no browser starts; with a window, also its cursor at that moment.
// Header-only.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    explicit UrlCatcher(QWidget *window = nullptr,
                        const QStringList &schemes = {QStringLiteral("https"), QStringLiteral("http")})
        : m_window(window), m_schemes(schemes)
    {
        for (const QString &scheme : m_schemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~UrlCatcher() override
    {
        for (const QString &scheme : m_schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QList<QUrl> urls;
    QList<Qt::CursorShape> cursors;

public slots:
    void open(const QUrl &url)
    {
        urls << url;
        if (m_window)
            cursors << m_window->cursor().shape();
    }

private:
    QPointer<QWidget> m_window;
    QStringList m_schemes;
};
