// The main window's side of the web-site icon cache, shown beside the accounts
// of the password manager.
#include "MainWindow.h"

#include "WebIconCache.h"

#include <QPixmap>

QPixmap MainWindow::getIcon(const QString &address)
{
    try {
        const QImage image = WebIconCache::icon(xmlIconsFile, address);
        return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
    } catch (...) {
        // Callers only test for a null pixmap.
        return QPixmap();
    }
}

void MainWindow::saveIcon(const QString &path, const QString &name, const QString &icon)
{
    try {
        WebIconCache::appendPlain(path, name, icon);
    } catch (...) {
        // Nothing calls it from a place that could report more.
    }
}
