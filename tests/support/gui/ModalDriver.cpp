/*
 * A 10 ms timer looks for the active modal window, records it and holds it against the first
 * queued expectation. A match takes that expectation off the queue and runs its actions in order
 * from a separate zero timer; a mismatch is reported and the window rejected. Since timers fire
 * inside the nested loop of exec(), all this happens while the tested code is blocked there.
 * Expectations therefore have to be queued before the call that opens the window, and the driver
 * must outlive that call. Windows already answered are remembered, so later polls only count how
 * long they stay open.
 */
#include "ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>

namespace
{
// With the count below, a window is given up after about 3000 x 10 ms = 30 seconds.
const int kPollMs = 10;
// An answered window still open after this many polls is treated as stuck;
// generous, so that a loaded machine is not taken for a stuck window.
const int kStuckPolls = 3000;

// Takes its argument by value because remove() edits in place. "&Yes" becomes "Yes", so callers
// can leave out the mnemonic mark.
QString plainCaption(QString text)
{
    return text.remove(QLatin1Char('&'));
}
} // namespace

ModalDriver::Expectation &ModalDriver::Expectation::click(const QString &caption)
{
    // The action only looks for the button when it runs, so buttons created after the expectation
    // was queued are found too. The first match wins, by raw text or with the "&" removed.
    m_actions.append([caption](QWidget *window) {
        const auto buttons = window->findChildren<QAbstractButton *>();
        for (QAbstractButton *b : buttons) {
            if (b->text() == caption || plainCaption(b->text()) == caption) {
                b->click();
                return;
            }
        }
        // The box's words tell which window came instead of the one expected.
        const auto *box = qobject_cast<QMessageBox *>(window);
        QTest::qFail(qPrintable(QStringLiteral("ModalDriver: no button \"%1\" in \"%2\"%3")
                                    .arg(caption, window->windowTitle(),
                                         box ? QStringLiteral(": ") + box->text() : QString())),
                     __FILE__, __LINE__);
        // qFail only marks the test as failed and returns, so the window still has to be closed
        // here or exec() would go on waiting.
        ModalDriver::rejectWindow(window);
    });
    return *this;
}

ModalDriver::Expectation &ModalDriver::Expectation::tick(const QString &childName, bool checked)
{
    m_actions.append([childName, checked](QWidget *window) {
        // setChecked emits toggled when the state changes, but not clicked; slots connected to
        // clicked don't run.
        if (auto *b = window->findChild<QAbstractButton *>(childName))
            b->setChecked(checked);
        else
            QTest::qFail(qPrintable(QStringLiteral("ModalDriver: no check box ") + childName), __FILE__, __LINE__);
    });
    return *this;
}

ModalDriver::Expectation &ModalDriver::Expectation::type(const QString &childName, const QString &text)
{
    m_actions.append([childName, text](QWidget *window) {
        if (auto *e = window->findChild<QLineEdit *>(childName)) {
            e->clear();
            // Typed key by key, so a validator or an input mask applies as it does to a user's
            // typing.
            QTest::keyClicks(e, text);
        } else {
            QTest::qFail(qPrintable(QStringLiteral("ModalDriver: no line edit ") + childName), __FILE__, __LINE__);
        }
    });
    return *this;
}

ModalDriver::Expectation &ModalDriver::Expectation::pressEnter(const QString &defaultCaption)
{
    m_actions.append([defaultCaption](QWidget *window) {
        auto *box = qobject_cast<QMessageBox *>(window);
        // A failed check here leaves this action only: the remaining actions still run, and a box
        // left open falls to the stuck count in poll().
        QVERIFY2(box, "ModalDriver: Enter expected on a message box");
        QVERIFY2(box->defaultButton(),
                 qPrintable(QStringLiteral("ModalDriver: no default button in \"%1\"").arg(box->text())));
        QCOMPARE(plainCaption(box->defaultButton()->text()), defaultCaption);
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
    });
    return *this;
}

ModalDriver::Expectation &ModalDriver::Expectation::reject()
{
    m_actions.append(&ModalDriver::rejectWindow);
    return *this;
}

ModalDriver::Expectation &ModalDriver::Expectation::run(Action action)
{
    m_actions.append(std::move(action));
    return *this;
}

// A class name takes precedence over a title. inherits() accepts subclasses, so "QDialog" also
// matches a QMessageBox.
bool ModalDriver::Expectation::matches(const QWidget *window) const
{
    if (!m_className.isEmpty())
        return window->inherits(m_className.toLatin1().constData());
    return window->windowTitle() == m_title;
}

ModalDriver::ModalDriver(bool failTest, QObject *parent) : QObject(parent), m_failTest(failTest)
{
    m_timer.setInterval(kPollMs);
    connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
    m_timer.start();
}

ModalDriver::~ModalDriver()
{
    m_timer.stop();
    if (!m_expected.empty()) {
        const Expectation &e = m_expected.front();
        fail(QStringLiteral("ModalDriver: %1 expected window(s) never came, first: %2")
                 .arg(m_expected.size())
                 .arg(e.m_className.isEmpty() ? e.m_title : e.m_className));
    }
}

ModalDriver::Expectation &ModalDriver::expectClass(const QString &className)
{
    // A std::list keeps the returned reference valid while further expectations are appended; it
    // ends when poll() takes this one off the queue.
    m_expected.emplace_back();
    m_expected.back().m_className = className;
    return m_expected.back();
}

ModalDriver::Expectation &ModalDriver::expectTitle(const QString &title)
{
    m_expected.emplace_back();
    m_expected.back().m_title = title;
    return m_expected.back();
}

QStringList ModalDriver::titles() const
{
    QStringList result;
    for (const Seen &s : m_seen)
        result << s.title;
    return result;
}

QStringList ModalDriver::texts() const
{
    QStringList result;
    for (const Seen &s : m_seen)
        result << s.text;
    return result;
}

int ModalDriver::unexpectedCount() const
{
    int n = 0;
    for (const Seen &s : m_seen)
        n += s.expected ? 0 : 1;
    return n;
}

void ModalDriver::closeNextPopUp()
{
    // The zero timer fires in the next event loop to run, which is the menu's own once it opens.
    // If no pop-up is active by then, nothing is closed.
    QTimer::singleShot(0, [] {
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
    });
}

// QProgressDialog is itself a QDialog, so it has to be tested first.
void ModalDriver::rejectWindow(QWidget *window)
{
    // Rejected, a progress window would only hide, and its work wait on.
    if (auto *progress = qobject_cast<QProgressDialog *>(window))
        progress->cancel();
    else if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->reject();
    else
        window->close();
}

QString ModalDriver::textOf(const QWidget *window)
{
    if (auto *box = qobject_cast<const QMessageBox *>(window)) {
        // A box that shortens or splits its text keeps it whole at hand.
        const QVariant whole = box->property("wholeText");
        if (whole.isValid())
            return whole.toString();
        // A box that shows a long path shortened keeps the whole text as its tool tip.
        const auto *label = box->findChild<const QLabel *>(QStringLiteral("qt_msgbox_label"));
        return label && !label->toolTip().isEmpty() ? label->toolTip() : box->text();
    }
    QStringList parts;
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (!label->text().isEmpty())
            parts << label->text();
    return parts.join(QLatin1Char('\n'));
}

void ModalDriver::fail(const QString &message)
{
    // Outside a running test function there is no test to fail, so the message becomes a warning.
    if (m_failTest && QTest::currentTestFunction())
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    else
        qWarning("%s", qPrintable(message));
}

void ModalDriver::poll()
{
    QWidget *window = QApplication::activeModalWidget();
    if (!window || !window->isVisible())
        return;
    for (const QString &ignored : qAsConst(m_ignored))
        if (window->inherits(qPrintable(ignored)))
            return;

    // An entry goes once its window is deleted or found hidden here; the same dialog shown
    // afterwards counts as a new window.
    for (auto it = m_answered.begin(); it != m_answered.end();) {
        if (!it->first || !it->first->isVisible())
            it = m_answered.erase(it);
        else
            ++it;
    }
    for (auto &answered : m_answered) {
        if (answered.first != window)
            continue;
        // An action that waits for the window's work (a transfer, a timer)
        // is not an answer left unheeded: only the time after it counts.
        if (m_acting.contains(window))
            return;
        if (++answered.second < kStuckPolls)
            return;
        fail(QStringLiteral("ModalDriver: \"%1\" stayed open after its answer").arg(window->windowTitle()));
        // Counting starts afresh, so a window that survives the rejection is reported and rejected
        // again after another full wait.
        answered.second = 0;
        rejectWindow(window);
        return;
    }

    Seen seen;
    seen.className = QString::fromLatin1(window->metaObject()->className());
    seen.title = window->windowTitle();
    seen.text = textOf(window);
    // Noted before any action runs, so that the next poll doesn't answer the same window twice.
    m_answered.append(qMakePair(QPointer<QWidget>(window), 0));

    // Only the front of the queue is tried. A window that matches a later expectation counts as
    // unexpected, and the front one stays pending.
    if (m_expected.empty() || !m_expected.front().matches(window)) {
        m_seen.append(seen);
        fail(QStringLiteral("ModalDriver: unexpected window %1 \"%2\": %3").arg(seen.className, seen.title, seen.text));
        rejectWindow(window);
        return;
    }
    seen.expected = true;
    m_seen.append(seen);
    // Copied because pop_front() destroys the expectation that owns the list.
    const QList<Action> actions = m_expected.front().m_actions;
    m_expected.pop_front();
    // Acted on from a timer of its own: a window that an action opens runs a
    // nested loop in which this poll (not re-entered by its timer) must go on.
    QPointer<QWidget> guard(window);
    // The raw pointer serves only as a key for m_acting and is never dereferenced: the guard turns
    // null if an action deletes the window, yet the entry must still be removed.
    const QWidget *acted = window;
    QTimer::singleShot(0, this, [this, guard, acted, actions] {
        m_acting.append(acted);
        for (const Action &action : actions) {
            // Actions queued after the one that closes the window are skipped without a report: in
            // click("OK").tick("chkAsk"), the tick doesn't run if OK closes the dialog.
            if (!guard || !guard->isVisible())
                break;
            action(guard);
        }
        m_acting.removeOne(acted);
    });
}
