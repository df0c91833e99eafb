#include "LongWork.h"

#include "PayloadRecord.h"
#include "SyncBatch.h"
#include "WorkSteps.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <future>
#include <thread>
#include <utility>

namespace
{
int g_depth = 0;
bool g_lockCame = false;
// How often a long step lets the window answer: well within what a user
// takes for a window that hangs.
int g_answerEveryMs = 100;
// Each pass of the event loop while work runs is counted against its steps.
QMetaObject::Connection g_turns;
// How long a step on a thread is waited for before the window may answer.
const int AnswerSliceMs = 20;

QList<QPair<QPointer<QObject>, std::function<void()>>> &pending()
{
    static QList<QPair<QPointer<QObject>, std::function<void()>>> actions;
    return actions;
}
} // namespace

LongWork::LongWork()
{
    // The payloads the work writes carry a stem of its own, recorded before
    // the first of them: a kill's leftovers are known as its own.
    if (g_depth++ != 0)
        return;
    PayloadRecord::beginCommand();
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        g_turns = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [] { WorkSteps::turned(); });
}

LongWork::~LongWork()
{
    if (--g_depth > 0)
        return;
    QObject::disconnect(g_turns);
    // The sweeps that waited for the work look at its record as a finished command's.
    PayloadRecord::endCommand();
    try {
        // Actions may start work of their own; theirs wait for its end.
        while (g_depth == 0 && !pending().isEmpty()) {
            const auto action = pending().takeFirst();
            if (action.first)
                action.second();
        }
        g_lockCame = false;
    } catch (...) {
        // Nothing may leave a destructor; the actions report their own failures.
        g_lockCame = false;
    }
}

bool LongWork::running()
{
    return g_depth > 0;
}

bool LongWork::lockCame()
{
    return g_lockCame;
}

void LongWork::noteLock()
{
    if (g_depth > 0)
        g_lockCame = true;
}

void LongWork::whenIdle(QObject *context, std::function<void()> action)
{
    if (g_depth == 0) {
        action();
        return;
    }
    pending().append(qMakePair(QPointer<QObject>(context), std::move(action)));
}

void LongWork::letWindowAnswer()
{
    if (g_depth == 0)
        return;
    static QElapsedTimer answered;
    if (g_answerEveryMs > 0 && answered.isValid() && !answered.hasExpired(g_answerEveryMs))
        return;
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !isProgressWindow(modal))
        return;
    QCoreApplication::processEvents();
    answered.start();
}

void LongWork::stepDone(int items)
{
    WorkSteps::done(items);
    letWindowAnswer();
}

int LongWork::setAnswerEveryMs(int ms)
{
    return std::exchange(g_answerEveryMs, ms);
}

bool LongWork::isProgressWindow(const QWidget *window)
{
    return window->inherits("QProgressDialog") || window->inherits("ZORProgressDialog") ||
           window->inherits("pwdprogressDialog") || window->inherits("PleaseWaitDialog");
}

void LongWork::closeProgressWindows()
{
    QList<QPointer<QWidget>> shown;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        if (window->isVisible() && isProgressWindow(window))
            shown << window;
    for (const QPointer<QWidget> &window : qAsConst(shown))
        if (window)
            window->close();
}

void LongWork::syncWritten()
{
    const QStringList written = SyncBatch::pending();
    if (written.isEmpty())
        return;
    if (!runAnswering(&SyncBatch::syncAll))
        for (const QString &path : written)
            SyncBatch::add(path);
}

bool LongWork::runAnswering(const std::function<bool()> &step)
{
    std::packaged_task<bool()> task(step);
    std::future<bool> done = task.get_future();
    std::thread worker(std::move(task));
    while (done.wait_for(std::chrono::milliseconds(AnswerSliceMs)) != std::future_status::ready)
        letWindowAnswer();
    worker.join();
    return done.get();
}
