/*
 * Fills a form from one stored account, checks it when OK is pressed and writes it back into the
 * same record. The combo boxes list groups and icons in store order, so a row number doubles as a
 * store index on the way back. OnButtonOK makes its checks first, then compares, writes and moves,
 * and folds the outcome into the dialog's result code. Typing, keypads, the generator and the echo
 * switches change just the form's fields. User activity is passed on to the manager window when
 * there is one, and that window's closing signal closes the dialog.
 */
#include "EditEntryDlg.h"

#include "CapsLockState.h"
#include "PasswordStrengthMeter.h"
#include "PwdManagerDialog.h"
#include "UserActivity.h"
#include "Vir_KeyPad_Dialog.h"
#include "passwords/Database.h"
#include "passwords/PwdChecker.h"
#include "passwords/PwdGenerator.h"
#include "platform/AppClock.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>
#include <QPixmap>
#include <QTimer>

namespace
{

// The 64-bit index holds any unsigned 32-bit image number without wrapping, so the range check
// comes before the narrowing to int. An index out of range or a null pixmap gives an empty icon.
QIcon iconOf(Database *database, qint64 index)
{
    if (index < 0 || index >= database->numIcons())
        return QIcon();
    QPixmap *pixmap = database->icon(int(index));
    return pixmap ? QIcon(*pixmap) : QIcon();
}

} // namespace

EditEntryDlg::EditEntryDlg(Database *database, CListEntry *entry, QWidget *parent, bool, Qt::WindowFlags flags)
    : QDialog(parent, flags), entry(entry), database(database)
{
    // setupUi also connects slots named on_<object>_<signal>, which is why the two keypad buttons
    // and the show-password box have no connect here.
    setupUi(this);

    // Connected before the fields are filled, because the meter depends on the textChanged that
    // setText emits. The manager pointer is still null then, so this first run reports no
    // activity.
    connect(lnePassword, SIGNAL(textChanged(QString)), this, SLOT(OnPasswordTextChanged(QString)));
    connect(btnCancel, SIGNAL(clicked()), this, SLOT(OnButtonCancel()));
    connect(btnGenPassword, SIGNAL(clicked()), this, SLOT(OnButtonGenPassword()));
    connect(btnOK, SIGNAL(clicked()), this, SLOT(OnButtonOK()));

    setWindowTitle(tr("Edit Account-") + entry->title);
    setWindowIcon(iconOf(database, entry->image));

    lneTitle->setText(entry->title);
    lneUserName->setText(entry->userName);
    lneURL->setText(entry->url);
    lnePassword->setText(entry->password);
    lneRePassword->setText(entry->password);
    lnePassword->setEchoMode(QLineEdit::Password);
    lneRePassword->setEchoMode(QLineEdit::Password);
    edtComment->setPlainText(entry->comment);

    InitGroupComboBox();
    InitIconComboBox();

    lblCapsLock->hide();
    // Filling the password ran the meter: the stored password's strength
    // shows from the start. An empty one has none to show.
    if (entry->password.isEmpty()) {
        lbStrength->setText(QString());
        frame_20->hide();
    }

    // Wired after loading, so that filling the form reports no activity.
    for (QLineEdit *field : {lneTitle, lneUserName, lneURL, lneRePassword}) {
        connect(field, SIGNAL(editingFinished()), this, SLOT(userAction()));
        connect(field, SIGNAL(textChanged(QString)), this, SLOT(userAction()));
        connect(field, SIGNAL(cursorPositionChanged(int, int)), this, SLOT(userAction()));
    }
    // The password's textChanged runs the meter, which reports by itself.
    connect(lnePassword, SIGNAL(editingFinished()), this, SLOT(userAction()));
    connect(lnePassword, SIGNAL(cursorPositionChanged(int, int)), this, SLOT(userAction()));
    connect(edtComment, SIGNAL(selectionChanged()), this, SLOT(userAction()));
    connect(edtComment, SIGNAL(textChanged()), this, SLOT(userAction()));
    connect(edtComment, SIGNAL(cursorPositionChanged()), this, SLOT(userAction()));
    connect(cbIcon, SIGNAL(currentIndexChanged(int)), this, SLOT(userAction()));
    connect(cbGroup, SIGNAL(currentIndexChanged(int)), this, SLOT(userAction()));

    // Stays null under any other kind of parent; the uses of it check for that.
    manager = qobject_cast<PwdManagerDialog *>(parent);
    if (manager) {
        connect(manager, SIGNAL(closing()), this, SLOT(closeChildDialog()));
        manager->userAction();
    }

    auto *closeAction = new QAction(this);
    closeAction->setObjectName(QStringLiteral("actionclose"));
    closeAction->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_W));
    addAction(closeAction);
    connect(closeAction, SIGNAL(triggered()), this, SLOT(close()));

    // The state of the key is polled once a second, and the first reading comes a second after
    // opening, so the label starts hidden. The timer is a child of the dialog and goes with it.
    capsLockTimer = new QTimer(this);
    connect(capsLockTimer, SIGNAL(timeout()), this, SLOT(actionCapsLock_triggered()));
    capsLockTimer->setSingleShot(false);
    capsLockTimer->setInterval(1000);
    capsLockTimer->start();
}

EditEntryDlg::~EditEntryDlg() = default;

// Rows are inserted at their store index, which OnButtonOK relies on when it turns the chosen row
// back into a group; sorting the box would break that. Each level indents the title by two spaces,
// so level 2 gets four.
void EditEntryDlg::InitGroupComboBox()
{
    const int count = database->numGroups();
    for (int i = 0; i < count; ++i) {
        CListGroup *g = database->group(i);
        cbGroup->insertItem(i, iconOf(database, g->image), QStringLiteral("  ").repeated(g->level) + g->title);
    }
    // An unknown group id leaves no row selected.
    const int row = database->getGroupIndex((unsigned long)entry->groupId);
    cbGroup->setCurrentIndex(row < count ? row : -1);
}

void EditEntryDlg::InitIconComboBox()
{
    // A negative count would become a huge number as quint32, so it is raised to 0 first. With 5
    // icons, image 4 selects row 4 and image 5 selects none.
    const int count = database->numIcons();
    for (int i = 0; i < count; ++i)
        cbIcon->insertItem(i, iconOf(database, i), QString());
    // An index outside the list leaves no row selected.
    cbIcon->setCurrentIndex(entry->image < quint32(qMax(count, 0)) ? int(entry->image) : -1);
}

// Without a manager window nothing is shown, yet the caller still refuses the form. The message is
// translated here, so callers mark their literals with QT_TR_NOOP.
void EditEntryDlg::warn(const char *message)
{
    if (!manager)
        return;
    manager->showMessage(QMessageBox::Warning, windowTitle(), tr(message),
                         {QCoreApplication::translate("MainWindowClass", "OK")});
}

// The edited record is skipped by its address, not its title. The caller must pass the title
// already lowered, since only the stored side is lowered here.
bool EditEntryDlg::titleTaken(quint32 groupId, const QString &lowered) const
{
    const int count = database->numEntries();
    for (int i = 0; i < count; ++i) {
        const CListEntry *other = database->entry(i);
        if (other != entry && other->groupId == groupId && other->title.toLower() == lowered)
            return true;
    }
    return false;
}

void EditEntryDlg::OnButtonOK()
{
    // Every check runs before anything is written, so a refused form leaves
    // the record as it was, whatever the user does next.
    const int groupRow = cbGroup->currentIndex();
    const bool hasGroupRow = groupRow >= 0 && groupRow < database->numGroups();
    CListGroup *selected = hasGroupRow ? database->group(groupRow) : nullptr;
    // Without a row (an account of an unknown group) the account stays where it is.
    const quint32 selectedId = selected ? selected->id : entry->groupId;

    const QString newTitle = lneTitle->text().trimmed();
    if (newTitle.isEmpty()) {
        warn(QT_TR_NOOP("The title name must not be empty."));
        return;
    }
    if (lnePassword->text() != lneRePassword->text()) {
        warn(QT_TR_NOOP("The password does not match the re-entered password. Please try again."));
        return;
    }
    const QString lowered = newTitle.toLower();
    // A title that is unchanged, or changed only in case, skips the first check, so a duplicate
    // already in the group does not block other edits.
    const bool caseOnly = entry->title.toLower() == lowered;
    if (!caseOnly && titleTaken(selectedId, lowered)) {
        warn(QT_TR_NOOP("An account with this name already exists. Please choose another name."));
        return;
    }
    // That exemption holds only within the account's own group: moving "Mail" with its title
    // untouched into a group that has a "mail" is caught here.
    const bool move = hasGroupRow && groupRow != database->getGroupIndex((unsigned long)entry->groupId);
    if (move && titleTaken(selectedId, lowered)) {
        warn(QT_TR_NOOP("A entry with this name already exists. Please choose another name."));
        return;
    }

    if (entry->title != newTitle) {
        modified = true;
        entry->title = newTitle;
    }
    // Compared before the fields are overwritten below, as the old values are needed. A row of -1
    // means no icon is chosen and counts as no change.
    const int iconRow = cbIcon->currentIndex();
    if (lneUserName->text() != entry->userName || lneURL->text() != entry->url ||
        edtComment->toPlainText() != entry->comment || lnePassword->text() != entry->password ||
        (iconRow >= 0 && quint32(iconRow) != entry->image))
        modified = true;

    const QDateTime now = AppClock::now();
    entry->lastAccess = now;
    // A move alone is no change of the account's own fields.
    if (modified)
        entry->lastMod = now;

    entry->userName = lneUserName->text();
    entry->url = lneURL->text();
    entry->password = lnePassword->text();
    entry->comment = edtComment->toPlainText();

    // A move implies a valid row, so `selected` was looked up from the store. The flag is set
    // after lastMod was decided, which leaves that time alone for a pure move.
    if (move) {
        database->moveEntry(entry, selected);
        modified = true;
    }
    // Without an icon row the stored index stays.
    if (iconRow >= 0)
        entry->image = quint32(iconRow);

    // A move outranks a field change: a new title together with a new group gives 2, a new title
    // alone 1.
    done(move ? 2 : modified ? 1 : 0);
}

// The access time is stamped even here, and the result 0 does not tell the caller of it.
void EditEntryDlg::OnButtonCancel()
{
    entry->lastAccess = AppClock::now();
    done(0);
}

// "abc" gets 2 points for its length. "Abcdef12" gets 5 for length, 2 for mixed case, 1 for the
// digit and 1 for being longer than 7, so 9; a special character would make it 10. An empty
// password gives -1.
int EditEntryDlg::strengthPoints(const QString &password)
{
    const int length = password.length();
    int points = length > 6 ? 5 : length - 1;
    if (PwdChecker::containsLowCaseChar(password) && PwdChecker::containsUpCaseChar(password))
        points += 2;
    if (PwdChecker::containsDigit(password))
        points += 1;
    if (PwdChecker::containsSpecialChar(password))
        points += 1;
    if (length > 7)
        points += 1;
    return points;
}

void EditEntryDlg::OnPasswordTextChanged(const QString &)
{
    QLabel *const bars[10] = {bar1, bar2, bar3, bar4, bar5, bar6, bar7, bar8, bar9, bar10};
    // The constructor hides the meter for an empty password, so the first change must bring it
    // back.
    frame_20->show();
    PasswordStrengthMeter::showScore(lbStrength, bars, strengthPoints(lnePassword->text()));
    if (manager)
        manager->userAction();
}

void EditEntryDlg::setVisibleMode(const QString &)
{
    lnePassword->setEchoMode(QLineEdit::Password);
    lneRePassword->setEchoMode(QLineEdit::Password);
}

void EditEntryDlg::ChangeVisibleMode()
{
    const QLineEdit::EchoMode mode =
        lnePassword->echoMode() != QLineEdit::Normal ? QLineEdit::Normal : QLineEdit::Password;
    lnePassword->setEchoMode(mode);
    lneRePassword->setEchoMode(mode);
}

void EditEntryDlg::OnButtonGenPassword()
{
    // A box that is already checked emits no signal, so the echo modes are also set directly. The
    // second field is cleared, and OK refuses the form until the new password is entered there
    // too.
    chkShowPassword->setCheckState(Qt::Checked);
    lnePassword->setEchoMode(QLineEdit::Normal);
    lneRePassword->setEchoMode(QLineEdit::Normal);
    lneRePassword->clear();
    lnePassword->setText(PwdGenerator::genPassword(10, false, false));
    if (manager)
        manager->userAction();
}

void EditEntryDlg::runKeypad(QLineEdit *target)
{
    // exec() runs its own event loop, so the manager's closing signal must reject the keypad to
    // let this call return. The target changes only if the keypad was accepted.
    Vir_KeyPad_Dialog keypad(configFolder, this);
    keypad.setWindowTitle(windowTitle());
    if (manager)
        connect(manager, SIGNAL(closing()), &keypad, SLOT(reject()));
    connect(&keypad, SIGNAL(userAction()), this, SLOT(userAction()));
    if (keypad.exec() == QDialog::Accepted)
        target->setText(keypad.getPassword());
    if (manager)
        manager->userAction();
}

void EditEntryDlg::on_btnVK1_clicked()
{
    runKeypad(lnePassword);
}

void EditEntryDlg::on_btnVK2_clicked()
{
    runKeypad(lneRePassword);
}

// Only the CapsLockAlone state raises the warning; any other reading clears the tooltips and hides
// the label.
void EditEntryDlg::actionCapsLock_triggered()
{
    const bool on = CapsLockState::read() == CapsLockState::CapsLockAlone;
    const QString tip = on ? QStringLiteral("CAPS LOCK is turned on") : QString();
    lnePassword->setToolTip(tip);
    lneRePassword->setToolTip(tip);
    lblCapsLock->setVisible(on);
}

void EditEntryDlg::on_chkShowPassword_stateChanged(int state)
{
    const QLineEdit::EchoMode mode = state != 0 ? QLineEdit::Normal : QLineEdit::Password;
    lnePassword->setEchoMode(mode);
    lneRePassword->setEchoMode(mode);
    if (manager)
        manager->userAction();
}

void EditEntryDlg::userAction()
{
    if (manager)
        manager->userAction();
}

void EditEntryDlg::closeChildDialog()
{
    close();
}

// Activity is only observed: the event still goes to QDialog.
bool EditEntryDlg::event(QEvent *e)
{
    if (manager && isUserActivity(e->type()))
        manager->userAction();
    return QDialog::event(e);
}
