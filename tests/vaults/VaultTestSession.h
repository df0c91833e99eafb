#pragma once

#include "ArchiveCipher.h"
#include "CipherKeys.h"
#include "LoginSession.h"
#include "ModalDriver.h"
#include "ZORException.h"
#include "ZORFile.h"
#include "ZORFileSystem.h"
#include "ZORFileSystemModel.h"
#include "ZORFolder.h"
#include "ZORVault.h"
#include "ui_MainWindow.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QtTest>

// A logged-in window on a prepared drive, with the vault pane at the top level.
struct VaultSession : LoginSession {
    bool loggedIn()
    {
        if (!startLoggedIn())
            return false;
        showRoot();
        return true;
    }
    void showRoot() const { w->updateView(ZORFileSystem::getInstance()); }
    ZORItemContainer *shown() const { return ZORFileSystemModel::getInstance(w.get())->getRootItem(); }
    // Runs a slot by name, private ones included, whether or not its action is enabled.
    void run(const char *slot) const { QVERIFY(QMetaObject::invokeMethod(w.get(), slot)); }
    QString vaultArea() const { return mount + QStringLiteral("/VennoxVeltrane Vault"); }
    QString fileSystemIndex() const { return systemFolder() + QStringLiteral("/filesys.zor"); }
};

namespace VaultTests
{
// In name order: the views sort the list they show.
inline QStringList topLevelNames()
{
    QStringList names;
    const ZORFileSystem *root = ZORFileSystem::getInstance();
    for (int i = 0; i < root->getItemCount(); ++i)
        names << root->getItemAt(i)->GetDisplayName();
    names.sort();
    return names;
}

// Whether the drive's list of vaults names `name`: the archive holds each name
// as a QDataStream text.
inline bool listsVault(const QString &indexPath, const QString &name)
{
    QByteArray plain;
    const QByteArray key = CipherKeys::archiveKey();
    if (ArchiveCipher::readFile(indexPath, plain, key.constData()) != ArchiveCipher::Deciphered)
        return false;
    QByteArray needle;
    QDataStream stream(&needle, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_7);
    stream << name;
    return plain.contains(needle);
}

// The index files of the working drive's listed vaults, as Backup Data takes them.
inline QStringList listedIndexes(const QString &serial)
{
    QStringList indexes;
    const ZORFileSystem *root = ZORFileSystem::getInstance();
    for (int i = 0; i < root->getItemCount(); ++i)
        if (const auto *vault = dynamic_cast<const ZORVault *>(root->getItemAt(i)))
            if (vault->GetStickSerialNo() == serial)
                indexes << vault->getVaultIdxFileName();
    return indexes;
}

// Files in `vault` (in its folder `inside` when given) whose payloads are
// `names` in its vault folder, saved through the one save road: the
// payloads its index names, which a backup takes.
inline void namePayloads(MainWindow *w, ZORVault *vault, const QStringList &names, const QString &inside = QString())
{
    auto *container =
        inside.isEmpty() ? vault : dynamic_cast<ZORItemContainer *>(vault->ZORItemContainer::getItem(inside));
    QVERIFY(container);
    const QDateTime now = QDateTime::currentDateTime();
    for (const QString &name : names)
        container->addFile()->applyRecord(1, 1, QStringLiteral("file of ") + name, name, vault->GetStickSerialNo(), now,
                                          now);
    w->onFileSystemChanged(vault);
}

// Writes a file, making its folder first.
inline bool put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file below a folder with its bytes, by relative path; the vault icon,
// which every command that finds a vault folder copies in, is left out.
inline QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName() == QLatin1String("vnox_vault.icns"))
            continue;
        files.insert(QDir(folder).relativeFilePath(path), bytes(path));
    }
    return files;
}

// The plain content of a vault file, or what stands in its place when it has
// none.
inline QByteArray plainOf(const VaultSession &s, ZORItem *item)
{
    const auto *file = dynamic_cast<const ZORFile *>(item);
    QTemporaryDir out;
    if (!file)
        return "<no item>";
    try {
        file->decrypt(out.filePath("plain"), s.w->getItemVault(item)->GetVaultType());
    } catch (const ZORException &) {
        return "<no payload>";
    }
    return bytes(out.filePath("plain"));
}

// Shows `container` in the details view with the row of `name` selected
// (clicked twice: opened).
inline void clickRow(const VaultSession &s, ZORItemContainer *container, const QString &name, bool twice = false)
{
    s.w->showFileSystemView();
    s.w->updateView(container);
    s.ui()->zorViewStackedWidget->setCurrentIndex(0);
    QAbstractItemView *view = s.ui()->treeView;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QModelIndex index = view->model()->index(row, 0);
        if (index.data().toString() != name)
            continue;
        view->scrollTo(index);
        const QPoint at = view->visualRect(index).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        if (twice)
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        return;
    }
    QFAIL(qPrintable("no row " + name));
}

// Answers a folder dialog with `folder` (recording where it opened).
inline ModalDriver::Action chooseFolder(const QString &folder, QString *openedIn = nullptr)
{
    return [folder, openedIn](QWidget *window) {
        auto *dialog = qobject_cast<QFileDialog *>(window);
        QVERIFY(dialog);
        if (openedIn)
            *openedIn = dialog->directory().absolutePath();
        dialog->setDirectory(folder);
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

inline ModalDriver::Action typeName(const QString &name)
{
    return [name](QWidget *window) {
        auto *dialog = qobject_cast<QInputDialog *>(window);
        QVERIFY(dialog);
        dialog->setTextValue(name);
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

// Answers the restore's question for the password of the backup.
inline ModalDriver::Action typePassword(const QString &password)
{
    return [password](QWidget *window) {
        auto *dialog = qobject_cast<QInputDialog *>(window);
        QVERIFY(dialog);
        QCOMPARE(dialog->labelText(), QString("Please enter your password of the backup vault:") + QString(15, ' '));
        QCOMPARE(dialog->textEchoMode(), QLineEdit::Password);
        dialog->setTextValue(password);
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

// The index file of a vault `name` of the drive `serial` holding one folder
// `inside` (and files whose payloads are `payloads`), as that drive's save
// writes it; with `created`, the vault and that folder were made then, or
// took that creation from a file added there last. With `location`, the
// vault is written there (its folder "VennoxVeltrane Vault" in it) and stays.
inline QByteArray indexFileOf(const QString &name, const QString &serial, const QString &inside,
                              const QStringList &payloads = {}, const QDateTime &created = QDateTime(),
                              const QString &location = QString())
{
    QTemporaryDir made;
    const QString area = (location.isEmpty() ? made.path() : location) + "/VennoxVeltrane Vault";
    QDir().mkpath(area + "/System Files");
    ZORFileSystem *root = ZORFileSystem::getInstance();
    ZORVault *vault = root->addVault(name, area, serial);
    vault->setVaultType(ZOREncryptionAES256);
    ZORFolder *folder = vault->addFolder(inside);
    const QDateTime now = QDateTime::currentDateTime();
    for (const QString &payload : payloads)
        vault->addFile()->applyRecord(1, 1, QStringLiteral("file of ") + payload, payload, serial, now, now);
    if (created.isValid()) {
        folder->SetCreatedDate(created);
        vault->SetCreatedDate(created);
    }
    vault->save();
    root->detachVault(vault);
    return bytes(area + "/System Files/" + name + "-" + serial + ".idx");
}
} // namespace VaultTests
