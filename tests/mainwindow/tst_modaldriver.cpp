/*
 * Checks how scripted answers drive modal windows: each test queues expectations on a ModalDriver
 * and then calls exec(), whose event loop lets the driver act on the window. The expectations have
 * to be queued first, because the test's own code does not go on until the window closes.
 * Afterwards the dialog results are compared with what the driver recorded.
 */
#include "ModalDriver.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

// The modal driver that start-up and command tests lean on.
class TstModalDriver : public QObject
{
    Q_OBJECT

private slots:
    void answersInOrderIncludingNested()
    {
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Form"));
        auto *layout = new QVBoxLayout(&dialog);
        auto *check = new QCheckBox(QStringLiteral("Accept"), &dialog);
        check->setObjectName(QStringLiteral("checkBox"));
        auto *edit = new QLineEdit(&dialog);
        edit->setObjectName(QStringLiteral("ledName"));
        // The ampersand marks the mnemonic; the expectation below asks for "Next" without it.
        auto *next = new QPushButton(QStringLiteral("&Next"), &dialog);
        layout->addWidget(check);
        layout->addWidget(edit);
        layout->addWidget(next);
        // Not a button code, so the comparison with No fails if the clicked handler does not run.
        int nested = -1;
        // The button opens a box without parent before it accepts the dialog.
        connect(next, &QPushButton::clicked, &dialog, [&] {
            QMessageBox box(QMessageBox::Information, QStringLiteral("Sure?"), QStringLiteral("Really?"),
                            QMessageBox::Yes | QMessageBox::No);
            // Opens a second modal loop inside the driver's click on the first dialog, so this box
            // has to be answered before that click can return.
            nested = box.exec();
            dialog.accept();
        });

        ModalDriver driver;
        driver.expectTitle(QStringLiteral("Form"))
            .tick(QStringLiteral("checkBox"))
            .type(QStringLiteral("ledName"), QStringLiteral("Ann"))
            .click(QStringLiteral("Next"));
        driver.expectClass(QStringLiteral("QMessageBox")).click(QStringLiteral("No"));
        driver.expectClass(QStringLiteral("QDialog")).reject();

        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(check->isChecked());
        QCOMPARE(edit->text(), QStringLiteral("Ann"));
        QCOMPARE(nested, int(QMessageBox::No));
        QDialog second;
        QCOMPARE(second.exec(), int(QDialog::Rejected));
        QCOMPARE(driver.pending(), 0);
        // The box comes second because it opens while the first dialog is still up; the last
        // dialog was given no title.
        QCOMPARE(driver.titles(), QStringList({"Form", "Sure?", ""}));
        QCOMPARE(driver.texts().at(1), QStringLiteral("Really?"));
    }

    void unexpectedWindowIsRejected()
    {
        ModalDriver driver(false);
        driver.expectTitle(QStringLiteral("Other")).reject();
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Surprise"), QStringLiteral("unexpected"),
                        QMessageBox::Yes | QMessageBox::No);
        box.exec();
        // The box matched nothing queued, yet exec() returned and the window was counted.
        QCOMPARE(driver.unexpectedCount(), 1);
        QCOMPARE(driver.seen().at(0).title, QStringLiteral("Surprise"));
        QCOMPARE(driver.pending(), 1);
        // The expectation still waits for its window.
        QDialog other;
        other.setWindowTitle(QStringLiteral("Other"));
        QCOMPARE(other.exec(), int(QDialog::Rejected));
        QCOMPARE(driver.pending(), 0);
    }
};

QTEST_MAIN(TstModalDriver)
#include "tst_modaldriver.moc"
