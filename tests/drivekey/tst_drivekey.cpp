#include "MainWindow.h"
#include "MainWindowTestAccess.h"
#include "ModalDriver.h"
#include "SimulatedDrives.h"
#include "StartUpEnvironment.h"

#include "crypto/KeyFactory.h"
#include "platform/ZORStick.h"
#include "platform/ZORStickManager.h"
#include "security/ZORStickAuthManager.h"

#include <QDir>
#include <QInputDialog>
#include <QtTest>

#include <memory>

namespace {

const QString Serial = QStringLiteral("S1");

// Answers the password dialog with `text`.
ModalDriver::Action answer(const QString &text)
{
    return [text](QWidget *w) {
        auto *dialog = qobject_cast<QInputDialog *>(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->textEchoMode(), QLineEdit::Password);
        QCOMPARE(dialog->labelText(), QStringLiteral("Please enter your password to load key:"));
        dialog->setTextValue(text);
        dialog->accept();
    };
}

} // namespace

// The drive key: preparation of a new drive and the key request.
class TstDriveKey : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<StartUpEnvironment> env;
    std::unique_ptr<SimulatedDrives> drives;
    std::unique_ptr<MainWindow> window;

    // Registers a simulated drive and makes it the working drive.
    ZORStick *addDrive(const QString &serial, const QMap<QString, QString> &ini = {})
    {
        drives->addDrive(serial, ini);
        ZORStickManager::getInstance()->updateSticks(true);
        MainWindow::workingDeviceID = serial;
        return ZORStickManager::getInstance()->getStick(serial);
    }

    // A drive with a record and a key file under "pw"; its key is not loaded.
    QByteArray lockedDrive(ZORStick *stick)
    {
        QDir().mkpath(stick->getPhysicalSystemPath());
        stick->genRandomKey(QStringLiteral("pw"));
        stick->saveKeyToFile();
        char *key = stick->getKey();
        const QByteArray bytes(key);
        delete[] key;
        stick->setKey(nullptr);
        ZORStickAuthManager::getInstance()->addStickAuth(stick->getSerialNo());
        return bytes;
    }

    static QByteArray keyOf(const ZORStick *stick)
    {
        char *key = stick->getKey();
        const QByteArray bytes(key);
        delete[] key;
        return bytes;
    }

private slots:
    void init()
    {
        env = std::make_unique<StartUpEnvironment>();
        drives = std::make_unique<SimulatedDrives>();
        MainWindow::setLastStartUpPhase(MainWindow::StartUpPhase::C);
        window = std::make_unique<MainWindow>();
        MainWindowTestAccess::createIdleTimer(window.get());
    }

    void cleanup()
    {
        window.reset();
        drives.reset();
        env.reset();
    }

    void requestKeyRefusesWithoutRecord()
    {
        ZORStick *stick = addDrive(Serial);
        QDir().mkpath(stick->getPhysicalSystemPath());
        ModalDriver driver; // any dialog fails the test
        QVERIFY(!window->requestKey(QString()));
        QVERIFY(!window->requestKey(Serial));
        QVERIFY(driver.seen().isEmpty());
    }

    void requestKeyLoadsTrimmedPassword()
    {
        ZORStick *stick = addDrive(Serial);
        const QByteArray key = lockedDrive(stick);
        ModalDriver driver;
        driver.expectClass("ZORInputDialog").run(answer(QStringLiteral("pw ")));
        QVERIFY(window->requestKey(Serial));
        QCOMPARE(keyOf(stick), key);
        QCOMPARE(stick->getKeyPassword(), QStringLiteral("pw"));
    }

    void requestKeyWrongPassword()
    {
        ZORStick *stick = addDrive(Serial);
        lockedDrive(stick);
        ModalDriver driver;
        driver.expectClass("ZORInputDialog").run(answer(QStringLiteral("other")));
        driver.expectClass("QMessageBox").click(QStringLiteral("OK"));
        QVERIFY(!window->requestKey(Serial));
        QVERIFY(!stick->isActive());
        QCOMPARE(driver.texts().value(1),
                 QStringLiteral("The application can not load key with your password. Please try again and make "
                                "sure that you enter your password correctly."));
        QCOMPARE(driver.titles().value(1), window->windowTitle());
    }

    void requestKeyClosedByLock()
    {
        ZORStick *stick = addDrive(Serial);
        lockedDrive(stick);
        ModalDriver driver;
        driver.expectClass("ZORInputDialog").run([this](QWidget *w) {
            qobject_cast<QInputDialog *>(w)->setTextValue(QStringLiteral("pw"));
            emit window->appLocked();
        });
        QVERIFY(!window->requestKey(Serial));
        QVERIFY(!stick->isActive());
    }
};

QTEST_MAIN(TstDriveKey)
#include "tst_drivekey.moc"
