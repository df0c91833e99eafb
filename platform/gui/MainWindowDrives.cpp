// The main window's handling of drives as they appear.
#include "MainWindow.h"

#include "ZORException.h"
#include "ZORStick.h"
#include "ZORStickAuthManager.h"
#include "ZORStickManager.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

void MainWindow::onSticksInserted()
{
    ZORStickAuthManager *store = ZORStickAuthManager::getInstance();
    QHashIterator<QString, ZORStick *> it = ZORStickManager::getInstance()->getIterator();
    while (it.hasNext()) {
        it.next();
        ZORStick *drive = it.value();
        if (drive->handled)
            continue;
        const QString systemPath = drive->getPhysicalSystemPath();
        const QString path = systemPath + QLatin1Char('/') + QLatin1String(ZORStickAuthManager::FileName);
        try {
            // The file keeps only this drive's record, merged with what the
            // store already knew.
            if (QFileInfo::exists(path))
                store->appendFromFile(path);
            QDir().mkpath(systemPath);
            store->saveToFile(path, drive->getSerialNo());
        } catch (const ZORException &e) {
            QMessageBox::warning(this, windowTitle(), e.message(), QMessageBox::Ok);
        }
        // Tried once per appearance, even when it failed.
        drive->handled = true;
    }
}
