#include "KeptEditsNote.h"

#include "DriveFile.h"
#include "WorkingCopyNote.h"
#include "ZORLogger.h"
#include "crypto/CipherKeys.h"
#include "crypto/FileCipher.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <algorithm>

namespace
{
// A word of a copy only unlinked: the reason starts so, the enciphered item
// name follows; the name itself starts with the tag, so that a damaged line
// deciphers to nothing.
const QString UnlinkedMark = QStringLiteral("unlinked:");
const QByteArray UnlinkedTag = QByteArrayLiteral("item:");
} // namespace

KeptEditsNote::Edits KeptEditsNote::read(const QString &path)
{
    Edits edits;
    if (path.isEmpty())
        return edits;
    QByteArray text;
    QString refused;
    if (DriveFile::readOwnNote(path, MaxBytes, &text, &refused) == DriveFile::NoteRead::Refused) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "note of kept edits left alone, not read as a small regular file of this user:"
            << ZORLogger::detail(path) << ZORLogger::detail(refused);
        return edits;
    }
    for (const QByteArray &line : text.split('\n')) {
        const int tab = line.indexOf('\t');
        const QString folder = QString::fromUtf8(line.left(tab));
        if (tab < 0 || !WorkingCopyNote::isCopyFolderName(folder))
            continue;
        edits.insert(folder, QUrl::fromPercentEncoding(line.mid(tab + 1)));
    }
    return edits;
}

bool KeptEditsNote::write(const QString &path, const Edits &edits)
{
    if (path.isEmpty())
        return false;
    // In a fixed order: the same edits make the same file.
    QStringList folders = edits.keys();
    std::sort(folders.begin(), folders.end());
    QByteArray text;
    for (const QString &folder : qAsConst(folders)) {
        const QByteArray line = folder.toUtf8() + '\t' + QUrl::toPercentEncoding(edits.value(folder)) + '\n';
        if (text.size() + line.size() > MaxBytes)
            break;
        text += line;
    }
    return DriveFile::writeOwnNote(path, text);
}

bool KeptEditsNote::add(const QString &path, const Edits &edits)
{
    if (edits.isEmpty())
        return true;
    Edits all = read(path);
    for (auto it = edits.constBegin(); it != edits.constEnd(); ++it)
        all.insert(it.key(), it.value());
    return write(path, all);
}

bool KeptEditsNote::addUnlinkedCopy(const QString &path, const QString &item)
{
    const QByteArray key = CipherKeys::archiveKey();
    const QByteArray enciphered = FileCipher::encryptBytes512(UnlinkedTag + item.toUtf8(), key.constData());
    return add(path, {{QUuid::createUuid().toString(QUuid::WithBraces),
                       UnlinkedMark + QString::fromLatin1(enciphered.toBase64())}});
}

KeptEditsNote::Edits KeptEditsNote::unlinkedCopies(const Edits &edits)
{
    Edits items;
    const QByteArray key = CipherKeys::archiveKey();
    for (auto it = edits.constBegin(); it != edits.constEnd(); ++it) {
        if (!it.value().startsWith(UnlinkedMark))
            continue;
        const QByteArray enciphered = QByteArray::fromBase64(it.value().mid(UnlinkedMark.size()).toLatin1());
        const QByteArray plain = FileCipher::decryptBytes512(enciphered, key.constData());
        if (plain.startsWith(UnlinkedTag) && plain.size() > UnlinkedTag.size())
            items.insert(it.key(), QString::fromUtf8(plain.mid(UnlinkedTag.size())));
    }
    return items;
}
