#pragma once

#include "DragEvents.h"
#include "FileFixtures.h"
#include "ItemClipboard.h"
#include "ModalDriver.h"
#include "ZORFile.h"
#include "ZORFileSystem.h"
#include "ZORItemContainer.h"
#include "ZORVault.h"
#include "ZORView.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

// Drag data for the drop tests; the events come from DragEvents.h. Header-only.

inline QByteArray utf16(const QString &text)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : text)
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return bytes;
}

// Vault items as a drag out of the vault pane carries them: the display paths
// and, beside them, the items those paths name now, by their vaults' index
// files (a path naming nothing gives an entry naming nothing).
inline QMimeData *itemData(const QStringList &paths)
{
    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("application/x-zoritem"), utf16(paths.join(QLatin1Char('|'))));
    QList<ZORItem *> items;
    for (const QString &path : paths)
        items.append(path.isEmpty() ? nullptr : ZORFileSystem::getInstance()->findItemByPath(path));
    mime->setData(QLatin1String(ItemClipboard::DragFormat), ZORView::itemRefs(items));
    return mime;
}

inline QMimeData *urlData(const QStringList &paths)
{
    auto *mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    mime->setUrls(urls);
    return mime;
}

inline QString write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return writeFixture(path, bytes);
}

inline ZORItem *at(const QString &path)
{
    return ZORFileSystem::getInstance()->findItemByPath(path);
}
inline ZORItemContainer *containerAt(const QString &path)
{
    return dynamic_cast<ZORItemContainer *>(at(path));
}

inline QStringList childNames(const ZORItemContainer *container)
{
    QStringList names;
    for (int i = 0; container && i < container->getItemCount(); ++i)
        names.append(container->getItemAt(i)->GetDisplayName());
    names.sort();
    return names;
}

inline QByteArray plainOf(const ZORItem *item)
{
    const auto *file = dynamic_cast<const ZORFile *>(item);
    if (!file)
        return QByteArray("<no file>");
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("plain"));
    file->decrypt(target, ZOREncryptionTypes(file->vaultKind()));
    return readAll(target);
}

// A new file item of the container holding `bytes`, enciphered with its
// vault's kind; the plain source is written in `scratch` and removed.
inline ZORFile *addVaultFile(ZORItemContainer *container, const QString &name, const QByteArray &bytes,
                             const QString &scratch)
{
    const QString source = write(scratch + QLatin1Char('/') + name, bytes);
    ZORFile *file = container->addFile(source);
    file->encrypt(source, ZOREncryptionTypes(file->vaultKind()));
    QFile::remove(source);
    return file;
}

// Whether the AES-256 vault's index file, read afresh, lists the path below it.
inline bool indexLists(const ZORVault *vault, const QString &serial, const QString &relative)
{
    ZORVault copy(nullptr, vault->GetName(), vault->GetPhysicalName(), serial);
    copy.setVaultType(ZOREncryptionAES256);
    copy.load();
    const ZORItemContainer *container = &copy;
    const QStringList parts = relative.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        ZORItem *item = container ? container->getItem(part) : nullptr;
        if (!item)
            return false;
        container = dynamic_cast<const ZORItemContainer *>(item);
    }
    return true;
}

// Answers the confirm-delete dialog, ticking "do not ask again" when asked to.
inline ModalDriver::Action answerConfirm(const char *button, bool doNotAsk = false)
{
    return [=](QWidget *dialog) {
        if (doNotAsk)
            dialog->findChild<QCheckBox *>()->setChecked(true);
        const QList<QAbstractButton *> buttons = dialog->findChildren<QAbstractButton *>();
        for (QAbstractButton *b : buttons)
            if (b->text() == QLatin1String(button)) {
                b->click();
                return;
            }
        QFAIL("no such button");
    };
}
