// Moves between two vaults that a kill, or an ending whose save was refused,
// left half done: settled or named at the next login, and named at the
// ending that leaves them.
#include "MainWindow.h"

#include "FormMirror.h"
#include "VaultMoves.h"
#include "ZORFileSystem.h"
#include "ZORItemContainer.h"
#include "ZORLogger.h"
#include "ZORVault.h"

#include <QMap>
#include <QScopeGuard>
#include <QSet>

void MainWindow::settleVaultMoves(const QString &systemFolder)
{
    if (systemFolder.isEmpty())
        return;
    // Taken out of the vault they left as a delete takes them: its save
    // first, then their encrypted files that no other index names.
    const auto takeOut = [this](const QList<QPair<ZORVault *, ZORItem *>> &items) {
        QList<QPointer<ZORItemContainer>> changed;
        QList<QPair<QPointer<ZORItemContainer>, ZORItem *>> takenOut;
        for (const auto &item : items) {
            auto *container = dynamic_cast<ZORItemContainer *>(item.second->GetParent());
            if (!container)
                continue;
            container->removeItem(item.second);
            takenOut.append({QPointer<ZORItemContainer>(item.first), item.second});
            if (!changed.contains(item.first))
                changed.append(item.first);
        }
        ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
            << "items a move cut short left in two vaults taken out of the vault they left:" << takenOut.size();
        // The saves of the vaults a move left, its gainer's taken: one that
        // is refused owes it, and is not read again with the items in it.
        moveSaveStep = MoveSaveStep::Sources;
        const auto stepDone = qScopeGuard([this] { moveSaveStep = MoveSaveStep::None; });
        commitTakenOut(changed, takenOut);
    };
    const QList<VaultMoves::Settled> settled =
        VaultMoves::settle(systemFolder, noteWordKey, ZORFileSystem::getInstance(), takeOut);
    if (settled.isEmpty())
        return;

    // One word per kind and pair of vaults, naming the items.
    struct Word {
        QStringList items;
        QSet<QString> named;
        QStringList lines;
    };
    QMap<QString, Word> words;
    for (const VaultMoves::Settled &item : settled) {
        const QString source = FormMirror::ownOrder(item.source);
        const QString gainer = FormMirror::ownOrder(item.gainer);
        QString heading;
        switch (item.outcome) {
        case VaultMoves::Outcome::Finished:
            heading = item.afterLock
                          ? tr("The vault \"%1\" could be saved now: these items, moved from it into the vault "
                               "\"%2\", were taken out of it and are now in \"%2\" only:")
                                .arg(source, gainer)
                          : tr("When the program last ended, a move of items from the vault \"%1\" into the vault "
                               "\"%2\" was cut short. It has been finished: these items are now in \"%2\" only:")
                                .arg(source, gainer);
            break;
        case VaultMoves::Outcome::Stayed:
            heading = tr("When the program last ended, a move of items from the vault \"%1\" into the vault \"%2\" "
                         "was cut short before \"%2\" was saved. These items stayed in \"%1\":")
                          .arg(source, gainer);
            break;
        case VaultMoves::Outcome::Unproven:
            heading = tr("When the program last ended, a move of items from the vault \"%1\" into the vault \"%2\" "
                         "was cut short, and it cannot be told which of their copies is whole. These items may be "
                         "in both vaults: look at each copy, keep the one you want and delete the other:")
                          .arg(source, gainer);
            break;
        case VaultMoves::Outcome::InBoth:
            heading = inBothHeading(item.source, item.gainer) + QLatin1Char(' ') +
                      tr("They are taken out of \"%1\" as soon as it can be saved; until then, use the copies in "
                         "\"%2\":")
                          .arg(source, gainer);
            break;
        case VaultMoves::Outcome::LeftList: {
            const bool sourceLeft = item.sourceLeftList;
            heading = tr("A move of these items from the vault \"%1\" into the vault \"%2\" was not finished, and "
                         "\"%3\" has since been removed from your vault list: it may still hold copies of them on "
                         "the disk. They are in \"%4\":")
                          .arg(source, gainer, sourceLeft ? source : gainer, sourceLeft ? gainer : source);
            break;
        }
        case VaultMoves::Outcome::Unreadable:
            heading = tr("When the program last ended, items were being moved between vaults, and the drive's "
                         "record of that move could not be read; it was kept aside on the drive. Items moved then "
                         "may be in both vaults: keep the copy you want and delete the other.");
            break;
        }
        Word &word = words[heading];
        if (!item.itemPath.isEmpty() && !word.named.contains(item.itemPath)) {
            word.named.insert(item.itemPath);
            word.items << item.itemPath;
        }
        word.lines << item.lines;
    }
    // Shown after the login; a line goes once its box is answered, so that
    // a kill before leaves the word to the next login.
    for (auto word = words.cbegin(); word != words.cend(); ++word) {
        const QString text = word.value().items.isEmpty()
                                 ? word.key()
                                 : word.key() + QLatin1Char('\n') + cappedLines(word.value().items);
        resultsAfterLogin << qMakePair(QMessageBox::Warning, text);
        moveWords.insert(text, qMakePair(systemFolder, word.value().lines));
    }
}

QString MainWindow::inBothHeading(const QString &source, const QString &gainer)
{
    return tr("These items were moved from the vault \"%1\" into the vault \"%2\", but \"%1\" could not be saved "
              "without them: they are in both vaults on the disk.")
        .arg(FormMirror::ownOrder(source), FormMirror::ownOrder(gainer));
}

QString MainWindow::movesLeftInBothText()
{
    // One word per pair of vaults, naming the items.
    QMap<QStringList, QStringList> items;
    for (const VaultMoves::InBoth &item : VaultMoves::sessionEnded())
        items[QStringList{item.source, item.gainer, item.unlisted}] << item.itemPath;
    QStringList texts;
    for (auto pair = items.cbegin(); pair != items.cend(); ++pair) {
        const QString &source = pair.key().at(0);
        const QString &unlisted = pair.key().at(2);
        const QString next =
            unlisted.isEmpty()
                ? tr("The next login takes them out of \"%1\" if it can be saved then, or tells you again:")
                      .arg(FormMirror::ownOrder(source))
                : tr("\"%1\" has been removed from your vault list and may still hold copies of them on the disk; "
                     "the next login tells you again:")
                      .arg(FormMirror::ownOrder(unlisted));
        texts << inBothHeading(source, pair.key().at(1)) + QLatin1Char(' ') + next + QLatin1Char('\n') +
                     cappedLines(pair.value());
    }
    return texts.join(QStringLiteral("\n\n"));
}

void MainWindow::releaseMoveWord(const QString &text)
{
    const auto found = moveWords.constFind(text);
    if (found == moveWords.constEnd())
        return;
    // Closed by an ending: not read, the next login tells it.
    if (quitCame())
        return;
    VaultMoves::dropLines(found.value().first, found.value().second);
    moveWords.erase(found);
}
