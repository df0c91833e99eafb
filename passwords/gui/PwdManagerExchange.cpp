// The password manager's export and import commands.

#include "PwdManagerDialog.h"

#include "FormMirror.h"
#include "LongWork.h"
#include "PwdEntryView.h"
#include "PwdGroupView.h"
#include "ZORFileDialog.h"
#include "crypto/ZLibInterface.h"
#include "passwords/Pwd1PasswordImport.h"
#include "passwords/PwdCsvExport.h"
#include "passwords/PwdCsvImport.h"
#include "passwords/PwdDatabase.h"
#include "passwords/PwdLastPassImport.h"
#include "passwords/ZorCSVData.h"
#include "platform/DriveFile.h"
#include "platform/FileUtils.h"
#include "platform/PathAnswers.h"
#include "platform/ZORStickManager.h"
#include "platform/ZORException.h"
#include "pwdprogressDialog.h"

#include "ui_PwdManagerDialog.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include <openssl/crypto.h>

namespace
{

// Taken from the main window's translation context, not this dialog's tr(), so the caption follows
// the main window's translation of "OK". showMessage() takes captions as plain text, so it has to
// be translated before the call.
QString okCaption()
{
    return QCoreApplication::translate("MainWindowClass", "OK");
}

} // namespace

// Runs the dialog in its own event loop and gives one path. A cancel and a closing window both
// give an empty string, so callers have one test for "nothing to do".
QString PwdManagerDialog::chooseExchangeFile(const QString &directory, const QString &filter, bool saving)
{
    ZORFileDialog dialog(this, saving ? tr("Save File") : tr("Open File"), directory, filter);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The dialog's exec() would otherwise go on under a window that is closing. Rejected, it
    // returns an empty path and the command unwinds.
    connect(this, &PwdManagerDialog::closing, &dialog, &QDialog::reject);
    connect(&dialog, &ZORFileDialog::userAction, this, &PwdManagerDialog::userAction);
    connect(&dialog, &QFileDialog::currentChanged, this, &PwdManagerDialog::userAction);
    connect(&dialog, &QFileDialog::directoryEntered, this, &PwdManagerDialog::userAction);
    connect(&dialog, &QFileDialog::filterSelected, this, &PwdManagerDialog::userAction);
    connect(&dialog, &QWidget::customContextMenuRequested, this, &PwdManagerDialog::userAction);
    emit user_action();
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // value(0) yields an empty string for an empty selection, which callers read as a cancel;
    // first() may not be called on an empty list.
    return dialog.selectedFiles().value(0);
}

// Runs inside the import and export loops through their callbacks; false tells the loop to stop.
// Events are processed before cancelRequested is read, so a Cancel press waiting in the queue
// takes effect at this step and not one later.
bool PwdManagerDialog::progressStep(int value)
{
    if (const ProgressStepHook &hook = progressStepSeam())
        hook();
    // The progress window is application-modal: events run for its Cancel
    // button and its painting only.
    QCoreApplication::processEvents();
    progressDialog->setMainValue(value);
    return !progressDialog->cancelRequested;
}

// One progress window serves every export and import, so it is reset before it is shown again. It
// stays up until finishImport() or the export itself closes it.
void PwdManagerDialog::startProgress(const QString &task)
{
    progressDialog->reset();
    progressDialog->show();
    progressDialog->setTaskInformation(task);
}

void PwdManagerDialog::OnExportCSV()
{
    exportExchangeFile(true);
}

void PwdManagerDialog::OnExportPlainTextCSV()
{
    exportExchangeFile(false);
}

// Opens the target, collects the rows, then commits. Plain rows go straight into the save file;
// encrypted ones go into memory, are packed under pwkey and written in one piece. The target's old
// content is replaced only by the commit near the end, so each earlier return leaves it as it was.
void PwdManagerDialog::exportExchangeFile(bool encrypted)
{
    // Declared first and so destroyed last: the idle count is held through the dialog, the work
    // and the closing message, whichever return is taken.
    const CommandHold hold(this);
    QString target = chooseExchangeFile(QString(), tr("CSV Files (*.csv)"), true);
    // Tested after the dialog, not before: its event loop also runs the lock, and releaseKey() may
    // have dropped the key meanwhile. Only the encrypted form needs the key.
    if (target.isEmpty() || !database || (encrypted && !pwkey))
        return;
    target = PwdCsvExport::withSuffix(target);
    const LongWork work;
    const QString unable = tr("Unable to save this file. Please try another location or file name.");

    // Written whole or not at all: a cut-short export never replaces a file.
    // On a drive the file goes into a real folder of the drive and a link at
    // its name is replaced, never written through; on the computer the
    // folders lead where the user's own links take them.
    const QString mount = ZORStickManager::getInstance()->mountOf(target);
    // Resolves the links in the folder but not in the file name: with "/home/u/out" a link to
    // "/data", "/home/u/out/a.csv" becomes "/data/a.csv". A folder that does not exist resolves to
    // an empty string; the target is then used as written.
    const QString folder = QFileInfo(QFileInfo(target).path()).canonicalFilePath();
    DriveSaveFile out(mount.isEmpty() && !folder.isEmpty() ? folder + QLatin1Char('/') + QFileInfo(target).fileName()
                                                           : target);
    out.setRoot(mount);
    // The plain file holds every password in clear.
    if (!encrypted)
        out.setFileMode(0600);
    // Opened before any row is gathered, so that a place that cannot be written is told at once
    // and not after the whole export.
    if (!out.open(QIODevice::WriteOnly)) {
        showMessage(QMessageBox::Warning, windowTitle(), unable, {okCaption()});
        return;
    }

    startProgress(QStringLiteral("Exporting accounts to ") + target);
    // Counts the group at index as done: with 4 groups the bar goes 25, 50, 75, 100. A false from
    // progressStep() passes through and ends the export.
    const auto beforeGroup = [this](int index, int count) { return progressStep((index + 1) * 100 / count); };
    // The encrypted file's rows stay in memory: no plain copy reaches a file.
    QByteArray rows;
    PwdCsvExport::Result result;
    if (encrypted) {
        QBuffer buffer(&rows);
        buffer.open(QIODevice::WriteOnly);
        result = PwdCsvExport::write(*database, buffer, beforeGroup);
    } else {
        result = PwdCsvExport::write(*database, out, beforeGroup);
    }
    // Closed here for every outcome, so that the application-modal progress window is gone before
    // any of the boxes below opens.
    progressDialog->close();

    // A cancelled export goes on as well: the rows collected so far are packed and saved, and the
    // closing message says so.
    if (encrypted && result != PwdCsvExport::WriteFailed) {
        QByteArray packed;
        int code = 0;
        try {
            code = ZLibInterface::bufferCompress512(rows, packed, 6, pwkey);
        } catch (const ZORException &e) {
            // The rows hold passwords in clear. They are wiped before the box opens, which may
            // stay up for long, and with OPENSSL_cleanse because a plain fill of memory that is
            // not read again may be optimized away.
            OPENSSL_cleanse(rows.data(), size_t(rows.size()));
            out.cancelWriting();
            showMessage(QMessageBox::Warning, windowTitle(), e.message(), {okCaption()});
            return;
        }
        OPENSSL_cleanse(rows.data(), size_t(rows.size()));
        // Packing fails in two ways: a ZORException, caught above, or a negative zlib code, which
        // zerr() turns into text.
        if (code < 0) {
            out.cancelWriting();
            showMessage(QMessageBox::Warning, windowTitle(), ZLibInterface::zerr(code), {okCaption()});
            return;
        }
        // A short write joins the failure branch below, so a truncated file is not committed.
        if (out.write(packed) != packed.size())
            result = PwdCsvExport::WriteFailed;
    }
    // The order matters: the commit is tried only when the rows were written, and a failed commit
    // takes the same road as a failed write.
    if (result == PwdCsvExport::WriteFailed || !FileUtils::commitSaveFile(out)) {
        out.cancelWriting();
        showMessage(QMessageBox::Warning, windowTitle(), unable, {okCaption()});
        return;
    }

    // The file is already in place here; after the lock only the message is left out.
    if (closedForLock)
        return;
    const QString text = result == PwdCsvExport::Cancelled
                             ? tr("The export was cancelled. [%1] holds only the accounts exported before the cancel.")
                                   .arg(FormMirror::ownOrder(target))
                             : tr("All accounts were exported to [%1]").arg(FormMirror::ownOrder(target));
    if (encrypted)
        QMessageBox::information(this, windowTitle(), text, QMessageBox::Ok, QMessageBox::NoButton);
    else
        showMessage(QMessageBox::Information, windowTitle(), text, {okCaption()});
}

bool PwdManagerDialog::isValidFile(QString path, char *key)
{
    return PwdCsvImport::isValidFile(path, key);
}

// Ends an import on nearly every path. Callers pass true after an exception too, since accounts
// taken before it are already in the database and must be shown and saved.
void PwdManagerDialog::finishImport(bool changed)
{
    progressDialog->close();
    if (changed) {
        // Both calls come before the refill: the refill saves the store, and that save needs the
        // name of the change in case the drive refuses it.
        setStateModified(true);
        noteChange(tr("The imported accounts"));
        // One refill at the end; the group tree's refill saves the store
        // (PwdStartTimeout), the one save of the import.
        ui->GroupView->updateItems();
        ui->EntryView->updateItems();
    }
}

void PwdManagerDialog::reportImported(int added, int replaced)
{
    emit updateCopyPwd();
    ui->actionExportCSV->setEnabled(true);
    ui->actionExportPlainTextCSV->setEnabled(true);
    // Rows left out (Ignore, No, a cancel) are not imported: the counts say what was.
    QString text;
    // Three wordings: 0 and 0 says nothing was imported; 3 and 0 gives one line; 0 and 2 gives
    // both lines, the first with a zero.
    if (added == 0 && replaced == 0)
        text = tr("No account was imported.");
    else if (replaced == 0)
        text = tr("Accounts imported: %L1").arg(added);
    else
        text = tr("Accounts imported: %L1\nAccounts replaced: %L2").arg(added).arg(replaced);
    showMessage(QMessageBox::Information, windowTitle(), text, {okCaption()});
}

// Tells the user itself when reading fails, so callers just return on false. Only the exchange
// form is read with pwkey; the text form needs no key.
bool PwdManagerDialog::readImportFile(const QString &path, ZorCSVData &csv, bool exchange)
{
    const bool read =
        exchange ? PwdCsvImport::readExchangeFile(path, pwkey, csv) : PwdCsvImport::readTextFile(path, csv);
    if (!read)
        showMessage(QMessageBox::Information, windowTitle(), tr("Cannot open file, Please select the other files."),
                    {okCaption()});
    csv.setFirstRowHeaders(true);
    return read;
}

void PwdManagerDialog::OnImportCSV()
{
    const CommandHold hold(this);
    const QString source = chooseExchangeFile(QString(), tr("CSV Files (*.csv)"), false);
    ZorCSVData csv;
    // The read stands last because it uses pwkey and may open a box; a cancelled dialog ends the
    // command without either.
    if (source.isEmpty() || !database || !pwkey || !readImportFile(source, csv, true))
        return;
    const LongWork work;

    bool shown = false;
    const auto beforeRow = [&](int row, int count) {
        // Shown at the first row: a file of another format never shows it.
        if (!shown) {
            startProgress(tr("Importing Data..."));
            shown = true;
        }
        // Row 0 of 8 gives 12, row 7 gives 100. The product is unsigned because a signed int would
        // overflow past 21,474,836 rows; this form holds up to 42,949,672.
        return progressStep(int(unsigned(row + 1) * 100u / unsigned(count)));
    };
    // True means ignore the problem and go on, false stops the import. The kind of prompt is not
    // used: each gets the same box with its own text.
    const auto ask = [this](PwdCsvImport::Prompt, const QString &text) {
        // Once the lock came nothing is asked: the import stops as with Cancel.
        if (closedForLock)
            return false;
        QMessageBox box(QMessageBox::Information, windowTitle(), text, QMessageBox::Yes | QMessageBox::Cancel, nullptr,
                        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("MainWindowClass", "Ignore"));
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        // The box has no parent, so the window's closing has to end it by this connection. A
        // rejected box does not return Yes, which stops the import.
        connect(this, &PwdManagerDialog::closing, &box, &QMessageBox::reject);
        return box.exec() == QMessageBox::Yes;
    };

    PwdCsvImport::Result result;
    try {
        result = PwdCsvImport::run(*database, csv, beforeRow, ask);
    } catch (const ZORException &e) {
        finishImport(true);
        showMessage(QMessageBox::Warning, windowTitle(), e.message(), {okCaption()});
        return;
    }
    if (result.outcome == PwdCsvImport::InvalidFormat) {
        progressDialog->close();
        showMessage(QMessageBox::Warning, windowTitle(),
                    tr("The File is invalid format, Please update this file or select the other file."), {okCaption()});
        return;
    }
    // Groups count too: an import stopped after adding one group and no account has still changed
    // the store and must be saved.
    const bool taken = result.groupsAdded > 0 || result.accountsAdded > 0;
    if (result.outcome == PwdCsvImport::Stopped) {
        // Stopped in a prompt: what was taken is kept and saved, silently.
        finishImport(taken);
        return;
    }
    finishImport(true);
    reportImported(result.accountsAdded);
}

// Unlike the CSV import, this one does not ask for pwkey before reading, as the file is plain
// text, and it shows the progress window before the first row.
void PwdManagerDialog::OnImportLastPass()
{
    const CommandHold hold(this);
    const QString source =
        chooseExchangeFile(QDir::homePath() + QStringLiteral("/Documents"), tr("CSV Files (*.csv)"), false);
    ZorCSVData csv;
    if (source.isEmpty() || !database || !readImportFile(source, csv, false))
        return;
    const LongWork work;
    startProgress(tr("Importing Data..."));
    PwdLastPassImport::Result result;
    try {
        result = PwdLastPassImport::run(*database, csv, [this](int percent) { return progressStep(percent); });
    } catch (const ZORException &e) {
        finishImport(true);
        showMessage(QMessageBox::Warning, windowTitle(), e.message(), {okCaption()});
        return;
    }
    finishImport(true);
    reportImported(result.accountsAdded);
}

void PwdManagerDialog::OnImport1Password()
{
    const CommandHold hold(this);
    const QString folder = QDir::homePath() + QStringLiteral("/Documents/1Password");
    // Asked about only where it answers; elsewhere the dialog opens above it.
    const bool opensThere = !PathAnswers::answers(folder) || QFileInfo::exists(folder);
    // A folder that answers but does not exist is replaced by "/". For one that does not answer,
    // the exists() test is skipped and the path is handed to the dialog as it is.
    const QString source =
        chooseExchangeFile(opensThere ? folder : QStringLiteral("/"), tr("Delimited text (*.txt)"), false);
    ZorCSVData csv;
    if (source.isEmpty() || !database || !readImportFile(source, csv, false))
        return;
    const LongWork work;
    startProgress(tr("Importing Data..."));
    // Asked for an account whose name is taken; true replaces it. The "No" button is the box's
    // Cancel, so Escape counts as no. After the lock the answer is no without a box.
    const auto replace = [this](const QString &title) {
        if (closedForLock)
            return false;
        QMessageBox box(QMessageBox::Information, windowTitle(),
                        tr("An Account with the name [%1] already exists. Do you want to replace?").arg(title),
                        QMessageBox::Yes | QMessageBox::Cancel, nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("MainWindowClass", " Yes "));
        box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("MainWindowClass", " No "));
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        const bool yes = box.exec() == QMessageBox::Yes;
        // The progress window stays: the import stays modal and cancellable.
        emit user_action();
        return yes;
    };
    Pwd1PasswordImport::Result result;
    try {
        // Looked up inside the try, so that a ZORException from here or from run() ends in the
        // same handler.
        CListGroup *target = Pwd1PasswordImport::targetGroup(*database);
        result = Pwd1PasswordImport::run(
            *database, csv, target, [this](int percent) { return progressStep(percent); }, replace);
    } catch (const ZORException &e) {
        finishImport(true);
        showMessage(QMessageBox::Warning, windowTitle(), e.message(), {okCaption()});
        return;
    }
    finishImport(true);
    // The one import that passes a replaced count; the others leave it at 0 and get the shorter
    // message.
    reportImported(result.accountsAdded, result.accountsReplaced);
}
