/*
 * Turns a list of sites and Base64 icons into images looked up by host. A request goes through
 * current, which returns the kept list or deciphers and parses the file anew, and then through
 * lookup, which decodes the icon on first use. The in-memory variant runs the same parse and
 * lookup on a list of its own and leaves the kept one alone. Appending works on the plain XML file
 * it is given and does not touch the kept list either.
 */
#include "WebIconCache.h"

#include "CipherKeys.h"
#include "DriveFile.h"
#include "FileCipher.h"
#include "FileUtils.h"
#include "WipedBytes.h"

#include <QDateTime>
#include <QDebug>
#include <QDomDocument>
#include <QFileInfo>
#include <QHash>
#include <QUrl>

#include <exception>
#include <memory>

namespace
{

// The list as read from one state of the file.
struct Parsed {
    QString path;
    qint64 size = -1;
    QDateTime modified;
    bool readable = false;
    // Host -> the first Item naming that host: its Base64 icon text, read
    // into an image at the first lookup.
    struct Icon {
        QString base64;
        bool decoded = false;
        QImage image;
    };
    QHash<QString, Icon> iconOfHost;
    // A child of the root that is not an Item ended the list.
    bool cut = false;
};

// Owns the one kept list. current hands out a bare pointer to it, valid until a later call
// replaces the list or forget drops it.
std::unique_ptr<Parsed> g_parsed;

// A bare "example.org/login" would parse as a path with no host; with the scheme in front the host
// is "example.org".
QString hostOf(QString address)
{
    if (!address.startsWith(QLatin1String("http")))
        address.prepend(QLatin1String("http://"));
    return QUrl(address, QUrl::TolerantMode).host(QUrl::FullyDecoded);
}

QString firstText(const QDomElement &item, const QString &tag)
{
    return item.elementsByTagName(tag).at(0).toElement().text();
}

void parse(QByteArray &plain, Parsed &parsed)
{
    WipedBytes wipe(plain);
    QDomDocument document;
    if (!document.setContent(plain))
        return;
    // Holds even if the list is cut below: the Items before the cut can still be found.
    parsed.readable = true;
    for (QDomNode child = document.documentElement().firstChild(); !child.isNull(); child = child.nextSibling()) {
        // An XML comment between Items is a node too and ends the list here.
        if (!child.isElement() || child.nodeName() != QLatin1String("Item")) {
            parsed.cut = true;
            return;
        }
        const QDomElement item = child.toElement();
        const QString host = hostOf(firstText(item, QStringLiteral("name")));
        if (!parsed.iconOfHost.contains(host))
            parsed.iconOfHost.insert(host, {firstText(item, QStringLiteral("icon")), false, QImage()});
    }
}

// The list for the file as it stands now, or null when it cannot be read.
Parsed *current(const QString &cachePath)
{
    const QFileInfo info(cachePath);
    if (cachePath.isEmpty() || !info.exists()) {
        qDebug("Open file error");
        return nullptr;
    }
    if (g_parsed && g_parsed->path == cachePath && g_parsed->size == info.size() &&
        g_parsed->modified == info.lastModified())
        return g_parsed.get();
    // Dropped before the read, so a failure below leaves no list of an older state.
    g_parsed.reset();
    auto parsed = std::make_unique<Parsed>();
    parsed->path = cachePath;
    // Size and time are taken before the read: if either changes meanwhile, the next lookup sees
    // the difference and reads again.
    parsed->size = info.size();
    parsed->modified = info.lastModified();
    try {
        QByteArray plain = FileCipher::readFile512(cachePath, CipherKeys::archiveKey().constData());
        parse(plain, *parsed);
    } catch (const std::exception &) {
        // Unreadable now (a folder, no permission): not kept, it may change.
        qDebug("Open file error");
        return nullptr;
    }
    // Bytes that were read but are not XML are kept too, with readable false, so they are not
    // deciphered again at every paint.
    g_parsed = std::move(parsed);
    return g_parsed.get();
}

QImage lookup(Parsed *parsed, const QString &address)
{
    if (!parsed || !parsed->readable)
        return QImage();
    const auto found = parsed->iconOfHost.find(hostOf(address));
    if (found == parsed->iconOfHost.end()) {
        if (parsed->cut)
            qDebug("fail");
        return QImage();
    }
    Parsed::Icon &icon = found.value();
    if (!icon.decoded) {
        icon.image.loadFromData(QByteArray::fromBase64(icon.base64.toLatin1()), "PNG");
        // Set even when the load failed, so a bad icon is tried once and stays a null image.
        icon.decoded = true;
    }
    return icon.image;
}
} // namespace

QImage WebIconCache::icon(const QString &cachePath, const QString &address)
{
    try {
        return lookup(current(cachePath), address);
    } catch (const std::exception &) {
        return QImage();
    }
}

QVector<QImage> WebIconCache::icons(const QByteArray &plain, const QStringList &addresses)
{
    QVector<QImage> images;
    try {
        QByteArray copy = plain;
        Parsed parsed;
        parse(copy, parsed);
        for (const QString &address : addresses)
            images.append(lookup(&parsed, address));
    } catch (const std::exception &) {
        // Keeps the images found so far and fills up with null ones, so the count still matches
        // the addresses.
        images.resize(addresses.size());
    }
    return images;
}

bool WebIconCache::appendPlain(const QString &path, const QString &name, const QString &icon)
{
    qDebug("save icon");
    QDomDocument document;
    {
        // Scoped so that the file is closed again before it is written below.
        QFile existing;
        if (DriveFile::isPresent(path) && DriveFile::openRead(existing, path))
            document.setContent(&existing);
    }
    QDomElement root = document.elementsByTagName(QStringLiteral("Image")).at(0).toElement();
    if (root.isNull()) {
        root = document.createElement(QStringLiteral("Image"));
        document.appendChild(root);
    }
    // A host already listed gets a second Item; lookups keep taking the first.
    QDomElement item = document.createElement(QStringLiteral("Item"));
    root.appendChild(item);
    QDomElement nameElement = document.createElement(QStringLiteral("name"));
    nameElement.appendChild(document.createTextNode(name));
    item.appendChild(nameElement);
    QDomElement iconElement = document.createElement(QStringLiteral("icon"));
    iconElement.appendChild(document.createTextNode(icon));
    item.appendChild(iconElement);

    DriveSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug("Cannot open xml file writeonly mode.\n");
        return false;
    }
    file.write(document.toByteArray(1));
    return FileUtils::commitSaveFile(file);
}

void WebIconCache::forget()
{
    g_parsed.reset();
}
