#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>

class QObject;

// Records the slots that signals invoke, by their signature, on the objects of
// one class (including objects still being constructed) or on one object.
// Direct calls of a slot as a plain function are not seen, nor functor
// connections: only what signal-slot connections made by signature or by name
// deliver on the same thread.
//
// Uses QtCore's signal-spy hook (the one behind QtTest's -vs option); only one
// recorder may be alive at a time.
class SlotRecorder
{
public:
    // Records slots invoked on objects whose class inherits `className`.
    explicit SlotRecorder(const char *className);
    ~SlotRecorder();
    SlotRecorder(const SlotRecorder &) = delete;
    SlotRecorder &operator=(const SlotRecorder &) = delete;

    // How often the slot with this normalized signature ran, e.g.
    // "cboPathNavigator_currentIndexChanged(QString)".
    int count(const char *signature) const;
    // Every slot invocation seen, in order.
    QList<QByteArray> calls() const;
    void clear();

private:
    static void onSlotBegin(QObject *receiver, int methodIndex, void **argv);

    QByteArray m_className;
    mutable QMutex m_mutex;
    QList<QByteArray> m_calls;
};
