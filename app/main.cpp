#include "AppExit.h"
#include "CrashHandler.h"
#include "CrashReport.h"
#include "DisplayRelease.h"
#include "FontSubstitutes.h"
#include "LocalTimeZone.h"
#include "MainWindow.h"
#include "QuitSignals.h"
#include "SingleInstance.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QSplashScreen>
#include <QThread>

int main(int argc, char *argv[])
{
    LocalTimeZone::readOnce();
    QApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/res/vnox_app-icon.png")));
    // Restarted by the crash handler: report the crash and end.
    int status = 0;
    if (CrashReport::runIfRequested(&status))
        return status;
    CrashHandler::install();
    FontSubstitutes::install();
    if (!SingleInstance::acquire())
        return 0;
    // Every ending, a failed start's too, lets go of the clipboard it may hold.
    DisplayRelease::install();
    // Until the window exists, a signal asks the start-up to end in order.
    QuitSignals::install();

    int code = 0;
    {
        QSplashScreen splash(QPixmap(QStringLiteral(":/res/vnox_splash.png")));
        splash.show();
        app.processEvents();
        QThread::usleep(1800000);
        splash.close();

        MainWindow window;
        QuitSignals::setAction([&window](int) { window.quitOnSignal(); });
        // An update accepted during start-up: the updater has started, and the
        // event loop that quit() would have ended never runs.
        if (!AppExit::quitRequested()) {
            window.move(WindowPlacement::centredPosition(QGuiApplication::primaryScreen()->geometry().size(),
                                                         window.geometry().size()));
            window.show();
            splash.finish(&window);
            code = app.exec();
        }
        QuitSignals::setAction({});
        // The window's destructor is the orderly ending: write-backs, wipes,
        // settings.
    }
    // Nothing after the ending may wait: the application's destructor joins
    // the global thread pool, and a thread stuck on a share that stopped
    // answering would keep the process and its lock alive.
    AppExit::endProcess(code);
}
