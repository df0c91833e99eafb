#pragma once

#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <functional>

// The waits of the update check and download: events run until what the
// caller waits for has come (a reply's end, a cancel, the lock) or the
// application has quit. After QCoreApplication::exit() every
// QEventLoop::exec() returns at once without delivering events until the
// outermost loop has returned, so a plain `while (!done) loop.exec();` would
// spin for ever; this wait ends then.
class UpdateWait : public QObject
{
    Q_OBJECT

public:
    // `done` is looked at after every event pass, at the latest each `tickMs`.
    explicit UpdateWait(int tickMs = 20, QObject *parent = nullptr);

    // True once `done()` holds; false when the application quit first.
    bool until(const std::function<bool()> &done);
    // True when the application has quit: a nested loop ends at once. Runs
    // the events already waiting.
    static bool applicationQuit();

public slots:
    // Looks at `done` again at once.
    void wake();

private:
    QEventLoop m_loop;
    QTimer m_tick;
    bool m_woken = false;
};
