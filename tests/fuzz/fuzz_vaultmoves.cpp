// The record of moves between vaults, "vaults.moving", and the login's
// settling of it against three vaults a kill left as they are: "Private"
// still holds letter.txt and the folder Docs, "Other" holds letter.txt and
// "Third" holds Docs, each copy with the same encrypted files.
//
// Stored: the file as it lies on the drive. Plain: the lines behind the
// header, where %P, %O and %T stand for the three vaults' places, %a and %d
// for the keyed digests of the paths letter.txt and Docs, and %A and %D for
// their encrypted files' fields, as the program's own moves wrote them.
#include "FuzzHelper.h"
#include "VaultMoves.h"
#include "ZORException.h"
#include "ZORFile.h"
#include "ZORFileSystem.h"
#include "ZORFolder.h"
#include "ZORStickManager.h"
#include "ZORVault.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QSet>

namespace
{
const QString Serial = QStringLiteral("FUZZMOVES1");
const QByteArray Key("the fuzz drive's key of item paths");
const QStringList Names{QStringLiteral("Private"), QStringLiteral("Other"), QStringLiteral("Third")};

// The files the vaults lie in, as the setup left them, by path.
QMap<QString, QByteArray> &files()
{
    static QMap<QString, QByteArray> saved;
    return saved;
}
// The tokens of plain inputs and what they stand for.
QList<QPair<QByteArray, QByteArray>> &tokens()
{
    static QList<QPair<QByteArray, QByteArray>> pairs;
    return pairs;
}

QString systemFolder()
{
    return Fuzz::path(QStringLiteral("drive/VennoxVeltrane Vault/System Files"));
}

ZORFileSystem *root()
{
    return ZORFileSystem::getInstance();
}

QList<ZORVault *> addVaults()
{
    QList<ZORVault *> vaults;
    for (const QString &name : Names) {
        ZORVault *vault = root()->addVault(name, Fuzz::path(QStringLiteral("drive/") + name), Serial);
        vault->setVaultType(ZOREncryptionAES256);
        vaults << vault;
    }
    return vaults;
}

// Moves `item` into `into` as a command does and notes it: its line's fields.
QList<QByteArray> noted(ZORItem *item, ZORItemContainer *into)
{
    const QString record = VaultMoves::path(systemFolder());
    QFile::remove(record);
    VaultMoves::aboutToMove(item);
    QStringList left;
    Fuzz::require(root()->moveItem(item, into, left), "setup: the move was refused");
    QString key;
    Fuzz::require(VaultMoves::record(systemFolder(), Key, &key), "setup: the move was not noted");
    const QList<QByteArray> fields = Fuzz::readFile(record).split('\n').value(1).split('\t');
    VaultMoves::commandEnded(key);
    Fuzz::require(fields.size() == 6, "setup: a line of another form");
    return fields;
}

void setup()
{
    const QString mount = Fuzz::path(QStringLiteral("drive"));
    QDir().mkpath(systemFolder());
    ZORStickManager::getInstance()->addStick(Serial, mount, QStringLiteral("sdz"), 1, 1, QString(), QString(),
                                             QString(), QString(), QString());
    const QList<ZORVault *> vaults = addVaults();
    for (ZORVault *vault : vaults) {
        QDir().mkpath(vault->GetFullPhysicalPath() + QStringLiteral("/System Files"));
        vault->setLoaded(true);
    }
    ZORVault *source = vaults.at(0);
    ZORFile *letter = source->addFile(QStringLiteral("letter.txt"));
    Fuzz::writeFile(source->GetFullPhysicalPath() + QLatin1Char('/') + letter->GetPhysicalName(), "the letter");
    ZORFolder *docs = source->addFolder(QStringLiteral("Docs"));
    ZORFile *inner = docs->addFile(QStringLiteral("inner.txt"));
    Fuzz::writeFile(source->GetFullPhysicalPath() + QLatin1Char('/') + inner->GetPhysicalName(), "inside");
    for (ZORVault *vault : vaults)
        vault->save();
    // Each moved and its gainer saved, then killed: the source's index on
    // the drive still names both.
    const QList<QByteArray> a = noted(letter, vaults.at(1));
    vaults.at(1)->save();
    const QList<QByteArray> d = noted(docs, vaults.at(2));
    vaults.at(2)->save();
    tokens() = {{"%P", a.at(1)}, {"%O", a.at(2)}, {"%T", d.at(2)}, {"%a", a.at(3)},
                {"%d", d.at(3)}, {"%A", a.at(5)}, {"%D", d.at(5)}};
    QFile::remove(VaultMoves::path(systemFolder()));
    QDirIterator all(mount, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (all.hasNext()) {
        const QString path = all.next();
        files().insert(path, Fuzz::readFile(path));
    }
    root()->removeItemsFrom(0);
    // Each input starts alike: no vault, no line this run keeps.
    Fuzz::onReset([] {
        root()->removeItemsFrom(0);
        VaultMoves::sessionEnded();
    });
}

// Every encrypted file a vault names, by name.
QSet<QString> named(const QList<ZORVault *> &vaults)
{
    QSet<QString> names;
    for (const ZORVault *vault : vaults) {
        QStringList listed;
        ZORVault::listPayloadNames(vault, listed);
        for (const QString &name : qAsConst(listed))
            names.insert(name.section(QLatin1Char('/'), -1));
    }
    return names;
}
} // namespace

TW_FUZZ_TARGET(setup)
{
    for (auto file = files().cbegin(); file != files().cend(); ++file)
        Fuzz::writeFile(file.key(), file.value());
    const QList<ZORVault *> vaults = addVaults();
    for (ZORVault *vault : vaults)
        vault->load();
    QByteArray text = input.bytes;
    if (input.mode == Fuzz::Plain) {
        for (const auto &token : qAsConst(tokens()))
            text.replace(token.first, token.second);
        text.prepend("tarnwell vault moves 1\n");
    }
    const QString record = VaultMoves::path(systemFolder());
    Fuzz::writeFile(record, text);
    QSet<QString> lines;
    for (const QByteArray &line : text.split('\n'))
        lines.insert(VaultMoves::lineId(line));
    const QSet<QString> before = named(vaults);

    int calls = 0;
    const auto takeOut = [&](const QList<QPair<ZORVault *, ZORItem *>> &items) {
        ++calls;
        QSet<const ZORItem *> taken;
        for (const auto &item : items) {
            Fuzz::require(!taken.contains(item.second), "one item taken out twice");
            taken.insert(item.second);
            const ZORItem *at = item.second;
            while (at->GetParent() && at->GetParent() != root())
                at = at->GetParent();
            Fuzz::require(at == item.first, "an item taken out of a vault that does not hold it");
        }
        for (const auto &item : items)
            for (const ZORItem *above = item.second->GetParent(); above; above = above->GetParent())
                Fuzz::require(!taken.contains(above), "an item taken out with a folder taken out too");
        for (const auto &item : items) {
            static_cast<ZORItemContainer *>(item.second->GetParent())->removeItem(item.second);
            ZORFileSystem::freeDetached({item.second});
        }
        for (ZORVault *vault : vaults) {
            try {
                vault->save();
            } catch (const ZORException &) {
            }
        }
    };
    const QList<VaultMoves::Settled> settled = VaultMoves::settle(systemFolder(), Key, root(), takeOut);

    Fuzz::require(calls <= 1, "the items were taken out in more than one step");
    // Never the last copy: every encrypted file a vault named, one still does.
    Fuzz::require(named(vaults).contains(before), "the last copy of an item was taken out");
    for (const VaultMoves::Settled &word : settled) {
        if (word.outcome == VaultMoves::Outcome::Unreadable) {
            Fuzz::require(calls == 0, "a record that does not read took an item out");
            continue;
        }
        for (const QString &line : word.lines)
            Fuzz::require(lines.contains(line), "a word tells a line the record does not hold");
    }
}
