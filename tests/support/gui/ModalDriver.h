#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <list>

class QWidget;

// Answers the modal windows a test expects, in order, while code under test
// waits in their exec(). Windows are matched by class (QMetaObject inherits)
// or by exact title; boxes without a parent are found too.
//
//     ModalDriver driver;
//     driver.expectClass("QMessageBox").click(" Yes ");
//     driver.expectTitle("Options").tick("chkAsk").type("ledName", "x").click("OK");
//     driver.expectClass("QDialog").reject();
//
// Each seen window's class, title and text (a message box's text, or its
// labels' texts joined by "\n") are recorded. A window that no expectation
// matches fails the running test and is rejected, so no test hangs; so is an
// expected window that its actions left open for several seconds. Expectations
// never met fail the test when the driver is destroyed.
class ModalDriver : public QObject
{
    Q_OBJECT

public:
    using Action = std::function<void(QWidget *window)>;

    class Expectation
    {
    public:
        // Presses the button (any QAbstractButton inside) with this text.
        Expectation &click(const QString &caption);
        // Sets the check state of the named check box or button.
        Expectation &tick(const QString &childName, bool checked = true);
        // Replaces the text of the named line edit by typing `text` into it.
        Expectation &type(const QString &childName, const QString &text);
        // Checks that the message box's default button has this caption, then
        // presses Enter where the box has the keyboard.
        Expectation &pressEnter(const QString &defaultCaption);
        // Rejects a dialog (closes any other window).
        Expectation &reject();
        // Anything else; the window is passed in.
        Expectation &run(Action action);

    private:
        friend class ModalDriver;
        bool matches(const QWidget *window) const;

        QString m_className;
        QString m_title;
        QList<Action> m_actions;
    };

    struct Seen {
        QString className;
        QString title;
        QString text;
        bool expected = false;
    };

    // With failTest false, unexpected windows are only recorded and rejected
    // (for tests of the driver itself).
    explicit ModalDriver(bool failTest = true, QObject *parent = nullptr);
    ~ModalDriver() override;

    Expectation &expectClass(const QString &className);
    // Leaves modal windows of this class alone (a progress window that a
    // transfer shows and closes itself).
    void ignoreClass(const QString &className) { m_ignored.append(className); }
    Expectation &expectTitle(const QString &title);

    QList<Seen> seen() const { return m_seen; }
    QStringList titles() const;
    QStringList texts() const;
    // Expectations not met yet.
    int pending() const { return int(m_expected.size()); }
    int unexpectedCount() const;

    // Cancels a progress window, rejects another dialog, or closes any other
    // window.
    static void rejectWindow(QWidget *window);
    // Closes the pop-up menu that the next request opens: call it before the
    // request, so the close runs inside the menu's own loop.
    static void closeNextPopUp();
    static QString textOf(const QWidget *window);

private:
    void poll();
    void fail(const QString &message);

    bool m_failTest;
    QTimer m_timer;
    std::list<Expectation> m_expected;
    QStringList m_ignored;
    QList<Seen> m_seen;
    // Windows already answered, and how many polls each has stayed open since.
    QList<QPair<QPointer<QWidget>, int>> m_answered;
    // Windows whose actions are running now.
    QList<const QWidget *> m_acting;
};
