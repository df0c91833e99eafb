/*
 * Collects the signatures of invoked slots through a process-wide QtCore callback. That callback
 * carries no user data, so the constructor publishes the recorder in g_active, where the static
 * onSlotBegin() finds it. A mutex guards the list between the callback and the readers.
 */
#include "SlotRecorder.h"

#include <QMetaMethod>
#include <QObject>

#include <atomic>

// QtCore's signal-spy hook (private API of Qt 5.15, exported by QtCore).
struct QSignalSpyCallbackSet {
    typedef void (*BeginCallback)(QObject *caller, int signal_or_method_index, void **argv);
    typedef void (*EndCallback)(QObject *caller, int signal_or_method_index);
    // Order and types must match QtCore's own declaration, as it reads the struct through the
    // registered pointer.
    BeginCallback signal_begin_callback, slot_begin_callback;
    EndCallback signal_end_callback, slot_end_callback;
};
void Q_DECL_IMPORT qt_register_signal_spy_callbacks(QSignalSpyCallbackSet *callback_set);

namespace
{
std::atomic<SlotRecorder *> g_active{nullptr};
QSignalSpyCallbackSet g_callbacks = {nullptr, nullptr, nullptr, nullptr};
} // namespace

SlotRecorder::SlotRecorder(const char *className) : m_className(className)
{
    SlotRecorder *expected = nullptr;
    // Succeeds only while g_active is null; otherwise qFatal() ends the process.
    if (!g_active.compare_exchange_strong(expected, this))
        qFatal("SlotRecorder: only one may be alive at a time");
    g_callbacks.slot_begin_callback = &SlotRecorder::onSlotBegin;
    qt_register_signal_spy_callbacks(&g_callbacks);
}

SlotRecorder::~SlotRecorder()
{
    // The hook goes before the pointer, the reverse of the constructor.
    qt_register_signal_spy_callbacks(nullptr);
    g_active.store(nullptr);
}

void SlotRecorder::onSlotBegin(QObject *receiver, int methodIndex, void **argv)
{
    Q_UNUSED(argv)
    SlotRecorder *self = g_active.load();
    if (!self || !receiver)
        return;
    const QMetaObject *meta = receiver->metaObject();
    if (!receiver->inherits(self->m_className.constData()) || methodIndex < 0 || methodIndex >= meta->methodCount())
        return;
    QMutexLocker lock(&self->m_mutex);
    self->m_calls.append(meta->method(methodIndex).methodSignature());
}

int SlotRecorder::count(const char *signature) const
{
    // Stored signatures are in normalized form, so "f( const QString & )" must become "f(QString)"
    // to match.
    const QByteArray normalized = QMetaObject::normalizedSignature(signature);
    QMutexLocker lock(&m_mutex);
    return int(m_calls.count(normalized));
}

QList<QByteArray> SlotRecorder::calls() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls;
}

void SlotRecorder::clear()
{
    QMutexLocker lock(&m_mutex);
    m_calls.clear();
}
