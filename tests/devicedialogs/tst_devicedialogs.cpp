/*
 * Examines SelectDeviceDialog and EjectStickDialog from the outside: child widgets are fetched by
 * object name, and their places, texts, pictures and buttons are compared with fixed values. The
 * object names are therefore part of what is tested, and a renamed widget fails as a missing one.
 * The behaviour tests fill the device list, close the dialog in each of its ways from a timer that
 * fires inside exec(), and swap translators at run time. Each test builds its own dialogs, so no
 * state passes between them.
 */
#include "EjectStickDialog.h"
#include "MapTranslator.h"
#include "SelectDeviceDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The two drive-choosing dialogs: their fixed layout, the device list and
// how they close.
class TstDeviceDialogs : public QObject
{
    Q_OBJECT

private:
    // Private and not a slot, so Qt Test does not take it for a test. Both layout tables need the
    // same two columns before their first row.
    static void addLayoutColumns()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
    }

    static QDialogButtonBox::StandardButtons buttons(const QWidget *dialog)
    {
        return dialog->findChild<QDialogButtonBox *>("buttonBox")->standardButtons();
    }

private slots:
    void selectDeviceLayout_data()
    {
        addLayoutColumns();
        QTest::newRow("buttonBox") << "buttonBox" << QRect(117, 63, 211, 32);
        QTest::newRow("cboDevices") << "cboDevices" << QRect(106, 32, 221, 22);
        QTest::newRow("label") << "label" << QRect(106, 6, 260, 24);
        QTest::newRow("label_2") << "label_2" << QRect(0, 0, 91, 112);
        // One pixel wide at x = 91, exactly where the picture label of width 91 ends: a vertical
        // line between the picture and the controls.
        QTest::newRow("frame") << "frame" << QRect(91, 0, 1, 112);
    }

    void selectDeviceLayout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        SelectDeviceDialog dialog;
        auto *widget = dialog.findChild<QWidget *>(name);
        // findChild() gives null for an unknown name, so this has to stand before the pointer is
        // used.
        QVERIFY(widget);
        // A geometry is relative to the parent, so the numbers only mean a place in the dialog if
        // the widget is its direct child.
        QCOMPARE(widget->parentWidget(), &dialog);
        QCOMPARE(widget->geometry(), geometry);
    }

    void selectDeviceLooks()
    {
        SelectDeviceDialog dialog;
        QCOMPARE(dialog.objectName(), QString("SelectDeviceDialog"));
        QCOMPARE(dialog.size(), QSize(372, 113));
        // Minimum and maximum both equal the size, which keeps the user from resizing the dialog;
        // the fixed geometries rely on that.
        QCOMPARE(dialog.minimumSize(), QSize(372, 113));
        QCOMPARE(dialog.maximumSize(), QSize(372, 113));
        QCOMPARE(dialog.windowTitle(), QString("Dialog"));
        QCOMPARE(dialog.findChild<QComboBox *>("cboDevices")->font().pointSize(), 11);
        QCOMPARE(dialog.findChild<QLabel *>("label")->text(), QString("Select a device:"));
        auto *icon = dialog.findChild<QLabel *>("label_2");
        QVERIFY(icon->text().isEmpty());
        // A missing resource gives a null pixmap, and two null images compare equal. Without this
        // check the next line would pass with no picture at all.
        QVERIFY(!QPixmap(":/res/app-icon.png").isNull());
        QCOMPARE(icon->pixmap(Qt::ReturnByValue).toImage(), QPixmap(":/res/app-icon.png").toImage());
        QVERIFY(icon->hasScaledContents());
        auto *frame = dialog.findChild<QFrame *>("frame");
        QCOMPARE(frame->frameShape(), QFrame::Box);
        QCOMPARE(frame->frameShadow(), QFrame::Raised);
        QCOMPARE(dialog.findChild<QDialogButtonBox *>("buttonBox")->orientation(), Qt::Horizontal);
        QCOMPARE(buttons(&dialog), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    }

    void deviceList()
    {
        SelectDeviceDialog dialog;
        auto *combo = dialog.findChild<QComboBox *>("cboDevices");
        QCOMPARE(dialog.getSelectedDevice(), QString());

        dialog.populateDeviceList({"OLD1", "OLD2"});
        // The second call replaces the first list instead of adding to it: the count is 3, not 5,
        // and the first new entry becomes the current one.
        dialog.populateDeviceList({"S1", "S2", "S3"});
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(0), QString("S1"));
        QCOMPARE(combo->itemText(2), QString("S3"));
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(dialog.getSelectedDevice(), QString("S1"));

        combo->setCurrentIndex(2);
        QCOMPARE(dialog.getSelectedDevice(), QString("S3"));
        // An empty list clears the box and takes the selection with it, so the answer is the empty
        // string again.
        dialog.populateDeviceList({});
        QCOMPARE(combo->count(), 0);
        QCOMPARE(dialog.getSelectedDevice(), QString());
    }

    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << "OK" << int(QDialog::Accepted);
        QTest::newRow("Cancel") << "Cancel" << int(QDialog::Rejected);
        QTest::newRow("Escape") << "Escape" << int(QDialog::Rejected);
        QTest::newRow("close") << "close" << int(QDialog::Rejected);
    }

    void closing()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        SelectDeviceDialog dialog;
        dialog.populateDeviceList({"S1", "S2", "S3"});
        // The timer can fire only once exec() runs its event loop, so the input meets an open
        // dialog. The locals captured by reference are still there, because this function waits in
        // exec() meanwhile.
        QTimer::singleShot(0, &dialog, [&] {
            auto *box = dialog.findChild<QDialogButtonBox *>("buttonBox");
            if (how == "OK")
                QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
            else if (how == "Cancel")
                QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            else if (how == "Escape")
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.close();
        });
        QCOMPARE(dialog.exec(), result);
        // The choice can be read after the dialog has closed, and it is the same after Cancel as
        // after OK. Callers have to look at the result of exec() to know whether it counts.
        QCOMPARE(dialog.getSelectedDevice(), QString("S1"));
    }

    void languageChange()
    {
        SelectDeviceDialog dialog;
        // A title set by the owner does not survive a change of language: the dialog puts its own
        // translated title in its place, so an owner has to set its title again.
        dialog.setWindowTitle("Tarnwell - Select A Device");
        MapTranslator translator;
        translator.add("SelectDeviceDialog", "Dialog", "Dialogfenster");
        translator.add("SelectDeviceDialog", "Select a device:", "Gerät wählen:");
        // The same source text under another context, to show that the lookup goes by the dialog's
        // own class name.
        translator.add("EjectStickDialog", "Select a device:", "wrong context");
        QCoreApplication::installTranslator(&translator);
        // The language change reaches the dialog through the event loop, hence the waiting
        // compare. The label is then checked without waiting, as both texts must change in the
        // same pass.
        QTRY_COMPARE(dialog.windowTitle(), QString("Dialogfenster"));
        QCOMPARE(dialog.findChild<QLabel *>("label")->text(), QString::fromUtf8("Gerät wählen:"));
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(dialog.findChild<QLabel *>("label")->text(), QString("Select a device:"));
        QCOMPARE(dialog.windowTitle(), QString("Dialog"));
    }

    void ejectLayout_data()
    {
        addLayoutColumns();
        QTest::newRow("buttonBox") << "buttonBox" << QRect(223, 80, 181, 32);
        QTest::newRow("lblImage") << "lblImage" << QRect(6, 1, 101, 110);
        QTest::newRow("cboFlashDrives") << "cboFlashDrives" << QRect(123, 50, 181, 22);
        QTest::newRow("label") << "label" << QRect(123, 4, 281, 42);
    }

    // The dialog is never shown here, so these are the places its constructor sets.
    void ejectLayout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        EjectStickDialog dialog;
        auto *widget = dialog.findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget(), &dialog);
        QCOMPARE(widget->geometry(), geometry);
    }

    void ejectLooks()
    {
        MapTranslator translator;
        translator.add("EjectStickDialog", "Select a Flash Drive to Eject:", "Auswerfen:");
        // Installed before the dialog is built, so the constructor itself has to fetch the
        // translated text. It is removed again before the second dialog, which must show the
        // source text.
        QCoreApplication::installTranslator(&translator);
        EjectStickDialog translated;
        QCOMPARE(translated.findChild<QLabel *>("label")->text(), QString("Auswerfen:"));
        QCoreApplication::removeTranslator(&translator);

        EjectStickDialog dialog;
        QCOMPARE(dialog.objectName(), QString("EjectStickDialog"));
        QCOMPARE(dialog.size(), QSize(420, 117));
        QCOMPARE(dialog.minimumSize(), QSize(420, 117));
        QCOMPARE(dialog.maximumSize(), QSize(420, 117));
        QCOMPARE(dialog.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(dialog.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        // Modal from the start, before any exec(), so that a plain show() blocks the other windows
        // too.
        QVERIFY(dialog.isModal());
        QVERIFY(dialog.windowTitle().isEmpty());
        QCOMPARE(dialog.findChild<QLabel *>("label")->text(), QString("Select a Flash Drive to Eject:"));
        auto *image = dialog.findChild<QLabel *>("lblImage");
        QVERIFY(image->text().isEmpty());
        QVERIFY(!QPixmap(":/res/eject.png").isNull());
        QCOMPARE(image->pixmap(Qt::ReturnByValue).toImage(), QPixmap(":/res/eject.png").toImage());
        QVERIFY(image->hasScaledContents());
        QCOMPARE(dialog.findChild<QComboBox *>("cboFlashDrives")->count(), 0);
        QCOMPARE(buttons(&dialog), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

        QSignalSpy accepted(&dialog, &QDialog::accepted);
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        auto *box = dialog.findChild<QDialogButtonBox *>("buttonBox");
        // show() returns at once, unlike exec(), so the clicks can follow in line. OK hides the
        // dialog, which is why it is shown again for Cancel. One signal of each kind proves that
        // neither button also sends the other's.
        dialog.show();
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        dialog.show();
        QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(rejected.count(), 1);
    }
};

// Widgets and pixmaps need a full QApplication, which this macro creates.
QTEST_MAIN(TstDeviceDialogs)
#include "tst_devicedialogs.moc"
