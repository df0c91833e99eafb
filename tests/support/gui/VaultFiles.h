#pragma once

#include "FileCipher.h"
#include "FileFixtures.h"
#include "KeyFactory.h"
#include "UnnamedPayloads.h"
#include "ZORException.h"
#include "ZORFile.h"
#include "ZORItemContainer.h"
#include "ZORVault.h"

#include <QDir>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The payloads and half-written payloads in a vault folder, sorted.
inline QStringList payloadsIn(const QString &folder)
{
    QStringList names;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
        if (UnnamedPayloads::isPayloadName(name) || UnnamedPayloads::isPartialPayloadName(name))
            names << name;
    names.sort();
    return names;
}

// The payloads an index file names, sorted.
inline QStringList namedBy(const QString &index)
{
    QStringList names = ZORVault::payloadsOfIndexFile(index);
    names.sort();
    return names;
}

// Every file item below the container, by its path below it ("a/b.txt").
inline void listVaultFiles(const ZORItemContainer *container, const QString &prefix,
                           QMap<QString, const ZORFile *> &files)
{
    for (int i = 0; i < container->getItemCount(); ++i) {
        const ZORItem *item = container->getItemAt(i);
        const QString path = prefix + item->GetDisplayName();
        if (const auto *file = dynamic_cast<const ZORFile *>(item))
            files.insert(path, file);
        else if (const auto *folder = dynamic_cast<const ZORItemContainer *>(item))
            listVaultFiles(folder, path + QLatin1Char('/'), files);
    }
}

// The files below folder `folder` of the drive's vault "USB Flash Drive" as
// the index on the drive names them, read afresh as the next login reads
// it; each deciphered with the key of the key file and compared with its
// source in `sources` ("(wrong)" when not).
inline QStringList savedVaultFiles(const QString &mount, const QString &systemFolder, const QString &serial,
                                   const QString &password, const QString &folder, const QString &sources)
{
    char *key = nullptr;
    try {
        key = KeyFactory::loadKey(password, systemFolder + QLatin1Char('/') + serial + QStringLiteral(".zok"));
    } catch (const ZORException &e) {
        return {QStringLiteral("key file: ") + e.message()};
    }
    QStringList names;
    try {
        ZORVault copy(nullptr, QStringLiteral("USB Flash Drive"), mount + QStringLiteral("/VennoxVeltrane Vault"),
                      serial);
        copy.setVaultType(ZOREncryptionAES128);
        copy.load();
        QMap<QString, const ZORFile *> files;
        listVaultFiles(&copy, QString(), files);
        QTemporaryDir out;
        const QString prefix = folder + QLatin1Char('/');
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            if (!it.key().startsWith(prefix))
                continue;
            QString name = it.key().mid(prefix.size());
            const QString plain = out.filePath(QStringLiteral("plain"));
            if (!FileCipher::decryptFile128(it.value()->GetFullPhysicalPath(), plain, key) ||
                readAll(plain) != readAll(sources + QLatin1Char('/') + name))
                name += QStringLiteral("(wrong)");
            names << name;
        }
    } catch (const ZORException &e) {
        names << QStringLiteral("index: ") + e.message();
    }
    KeyFactory::releaseKey(key);
    return names;
}
