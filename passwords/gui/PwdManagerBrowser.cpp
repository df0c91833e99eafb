// The password manager's web-address opening and password copy: to the
// companion browser when it is registered, else to the desktop.

#include "PwdManagerDialog.h"

#include "CListEntry.h"
#include "DocumentLauncher.h"
#include "EntryViewItem.h"
#include "FormMirror.h"
#include "PwdBrowserHandOff.h"
#include "PwdEntryView.h"
#include "ZORException.h"
#include "ZORLogger.h"
#include "ZORMessageConnection.h"
#include "ZORPlugin.h"
#include "ZORPluginManager.h"
#include "ZorMessage.h"

#include "ui_PwdManagerDialog.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QUrl>

#include <cstring>

namespace
{

ZORPlugin *browserRecord()
{
    return ZORPluginManager::getInstance()->getPlugin(ZORPluginManager::browserPluginId());
}

} // namespace

CListEntry *PwdManagerDialog::firstSelectedEntry() const
{
    const QList<QTreeWidgetItem *> rows = ui->EntryView->selectedItems();
    return rows.isEmpty() ? nullptr : static_cast<EntryViewItem *>(rows.first())->entry;
}

void PwdManagerDialog::OnUrlClicked(const QUrl &url)
{
    const CommandHold hold(this);
    const CListEntry *entry = firstSelectedEntry();
    // The link is the selected account's address; one that QUrl cannot hold
    // (a host and a port without a scheme) is taken as the account wrote it.
    openAccountUrl(url.isValid() || !entry ? url.toString() : entry->url, entry);
}

void PwdManagerDialog::openAccountUrl(const QString &written, const CListEntry *entry)
{
    if (!entry)
        return;
    const QString text = PwdBrowserHandOff::urlText(written);
    if (text.isEmpty())
        return;
    // The address may come from an imported file: anything but a web address
    // (a local file, a program's scheme) could start a program.
    if (!PwdBrowserHandOff::isWebAddress(text)) {
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The address [%1] was not opened: only web addresses (http, https, ftp) are opened from an "
                       "account.")
                        .arg(FormMirror::ownOrder(text)),
                    {QCoreApplication::translate("MainWindowClass", "OK")});
        return;
    }
    ZORPlugin *record = browserRecord();
    // Credentials too long to go enciphered whole are not handed over at all.
    const QString credentials = record ? PwdBrowserHandOff::credentials(entry->userName, entry->password) : QString();
    if (credentials.isEmpty()) {
        // A browser that cannot be started is reported with the address.
        DocumentLauncher::current()->openUrl(QUrl(text, QUrl::TolerantMode));
        return;
    }
    ZORMessageConnection *channel = record->getConnection();
    if (channel && channel->isConnected()) {
        ZorMessage message;
        message.setType(ZorMessage::BrowserOpenUrl);
        message.setText(PwdBrowserHandOff::messageText(text, credentials));
        try {
            channel->sendMessage(&message);
        } catch (const ZORException &e) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << "browser hand-off:" << e.message();
        }
        return;
    }
    const QStringList arguments =
        PwdBrowserHandOff::arguments(record->launchText, record->launchNumber, systemPath, text, credentials);
    if (!DocumentLauncher::current()->startDetached(record->applicationPath, arguments))
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "the companion browser did not start:" << record->applicationPath;
}

void PwdManagerDialog::OnCopyPasswordToClipboard()
{
    const CommandHold hold(this);
    if (const CListEntry *entry = firstSelectedEntry()) {
        ZORPlugin *record = browserRecord();
        if (record && record->getConnection()) {
            writeClipboardBlock(entry->password);
        } else {
            clipboard->setText(entry->password, QClipboard::Clipboard);
            if (clipboard->supportsSelection())
                clipboard->setText(entry->password, QClipboard::Selection);
            clipboardTimer.setSingleShot(true);
            clipboardTimer.start(2000);
        }
    }
}

void PwdManagerDialog::writeClipboardBlock(const QString &password)
{
    const QByteArray block = PwdBrowserHandOff::clipboardBlock(password);
    if (block.isEmpty()) {
        // Cut short it would be a different password.
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "password too long for the companion browser's clipboard";
        return;
    }
    if (!sharedMemory.isAttached()) {
        sharedMemory.setKey(QStringLiteral("ZOR_CLIPBOARD"));
        // A segment outlives a crashed process: take it over.
        if (!sharedMemory.create(block.size(), QSharedMemory::ReadWrite) &&
            sharedMemory.error() == QSharedMemory::AlreadyExists)
            sharedMemory.attach(QSharedMemory::ReadWrite);
    }
    if (!sharedMemory.isAttached() || sharedMemory.size() < block.size()) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "companion browser's clipboard:" << sharedMemory.errorString();
        return;
    }
    sharedMemory.lock();
    std::memcpy(sharedMemory.data(), block.constData(), size_t(block.size()));
    sharedMemory.unlock();
}

void PwdManagerDialog::releaseClipboardBlock()
{
    if (!sharedMemory.isAttached())
        return;
    // The segment may outlive this process; the password must not.
    sharedMemory.lock();
    std::memset(sharedMemory.data(), 0, size_t(sharedMemory.size()));
    sharedMemory.unlock();
    sharedMemory.detach();
}
