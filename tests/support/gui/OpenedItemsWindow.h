#pragma once

#include "FakeDocumentLauncher.h"
#include "FileFixtures.h"
#include "LoginSession.h"
#include "MenuChoice.h"
#include "ModalDriver.h"
#include "WorkingCopies.h"
#include "ZORFile.h"
#include "ZORFileWatcher.h"
#include "ZORTreeView.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

// The real window after a login on a prepared simulated drive, vault files
// added as items and opened in their applications through a recording
// launcher: the base of the tests of opened items. Header-only.
class OpenedItemsWindow : public QObject
{
protected:
    std::unique_ptr<LoginSession> m_session;
    FakeDocumentLauncher::Scope m_launcher;
    QTemporaryDir m_dir;
    int m_written = 0;
    // The vaults each login loads.
    QStringList m_loaded;

    MainWindow *w() const { return m_session->w.get(); }
    Ui_MainWindowClass *ui() const { return m_session->ui(); }
    static ZORFileSystem *root() { return ZORFileSystem::getInstance(); }
    ZORFileWatcher *watcher() const { return MainWindowTestAccess::fileWatcher(w()); }
    static ZORItemContainer *container(const QString &path)
    {
        return path.isEmpty() ? root() : dynamic_cast<ZORItemContainer *>(root()->findItemByPath(path));
    }

    // A new session on `vaults`, logged in with the `loaded` ones loaded, the
    // window shown and active.
    bool startSession(const QList<PreparedDrive::Vault> &vaults, const QStringList &loaded)
    {
        m_session = std::make_unique<LoginSession>();
        m_session->options.vaults = vaults;
        m_loaded = loaded;
        if (!m_session->start())
            return false;
        MainWindowTestAccess::setDoNotShowHowTo(w(), true);
        if (!login())
            return false;
        w()->show();
        QApplication::setActiveWindow(w());
        return true;
    }
    bool login()
    {
        m_session->login(m_session->options.password);
        for (const QString &name : qAsConst(m_loaded)) {
            ZORVault *v = LoginSession::vault(name);
            if (v && !v->isLoaded())
                v->load();
        }
        return !w()->isScreenLocked();
    }
    // The login with the box that tells of kept edits answered OK; `texts`
    // gets the texts of the boxes it showed. False where a step failed.
    bool loginAnsweringOk(QStringList *texts = nullptr)
    {
        ModalDriver driver;
        driver.expectClass("QMessageBox").click("OK");
        [&] {
            QVERIFY(login());
            QTRY_COMPARE(driver.pending(), 0);
        }();
        if (texts)
            *texts = driver.texts();
        return !QTest::currentTestFailed();
    }

    // A file item of exactly this name in the container, its vault's index saved.
    ZORFile *addItem(const QString &containerPath, const QString &name, const QByteArray &bytes)
    {
        const QString dir = m_dir.filePath(QString::number(++m_written));
        QDir().mkpath(dir);
        const QString source = writeFixture(dir + QLatin1Char('/') + name, bytes);
        ZORItemContainer *at = container(containerPath);
        ZORVault *vault = at ? w()->getItemVault(at) : nullptr;
        if (!vault)
            return nullptr;
        ZORFile *file = at->addFile(source);
        file->encrypt(source, ZOREncryptionTypes(vault->GetVaultType()));
        vault->save();
        return file;
    }
    static QByteArray plainOf(const ZORFile *file, int kind)
    {
        if (!file)
            return QByteArray("<no item>");
        QTemporaryDir out;
        try {
            file->decrypt(out.filePath("plain"), ZOREncryptionTypes(kind));
        } catch (...) {
            return QByteArray("<no payload>");
        }
        return readAll(out.filePath("plain"));
    }
    static QString copyPathOf(const ZORFile *file) { return WorkingCopies::copyPathOf(file); }
    static QStringList plainCopies() { return WorkingCopies::plainCopies(); }
    static void save(const QString &copy, const QByteArray &bytes) { WorkingCopies::edit(copy, bytes); }

    // Shows the container in the details view.
    void show(const QString &path)
    {
        w()->showFileSystemView();
        w()->updateView(container(path));
        ui()->zorViewStackedWidget->setCurrentIndex(0);
    }
    QModelIndex rowOf(const QString &name) const
    {
        QAbstractItemModel *model = ui()->treeView->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data().toString() == name)
                return model->index(row, 0);
        return QModelIndex();
    }
    // A double click on the row of the details view that shows `name`.
    void doubleClick(const QString &name)
    {
        const QModelIndex index = rowOf(name);
        QVERIFY2(index.isValid(), qPrintable(name));
        ZORTreeView *view = ui()->treeView;
        view->scrollTo(index);
        const QPoint at = view->visualRect(index).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    // Opens the file through a double click on its row.
    void open(ZORFile *file)
    {
        show(static_cast<ZORItem *>(file->GetParent())->GetFullDisplayPath());
        doubleClick(file->GetDisplayName());
    }
    void lockByMenu()
    {
        QVERIFY(MenuChoice::fromMenuBar(w(), ui()->menuFile, ui()->actionLock));
        QVERIFY(w()->isScreenLocked());
    }
    // The idle time-out, its timer run short.
    void lockByIdle()
    {
        QTimer *idle = MainWindowTestAccess::idleTimer(w());
        const int interval = idle->interval();
        idle->start(50);
        QTRY_VERIFY(w()->isScreenLocked());
        idle->setInterval(interval);
    }
};
