/*
 * Builds a list of radio buttons from the subfolders of a backup root and turns the checked one
 * back into a folder name. The constructor fills backupFolders once, and a folder's position there
 * becomes the number in its button's object name. The Restore and manual-choice slots find the
 * buttons again through that number, so the list must not change while the dialog lives.
 */
#include "RestoreDialog.h"

#include "DriveBackup.h"
#include "FormMirror.h"
#include "ui_RestoreDialog.h"

#include <QDirIterator>
#include <QEvent>
#include <QRadioButton>
#include <QSpacerItem>

RestoreDialog::RestoreDialog(const QString &backupRoot, const QString &currentDriveId, QWidget *parent)
    : ZORDialog(parent), backupRoot(backupRoot), currentDriveId(currentDriveId), ui(new Ui_RestoreDialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Scan order as the file system gives it; hidden folders, links and files are not backups.
    QDirIterator scan(backupRoot, QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    while (scan.hasNext()) {
        scan.next();
        backupFolders << scan.fileName();
    }

    connect(ui->radManualSelect, SIGNAL(clicked()), this, SLOT(On_UserAction()));

    // The index is the folder's place in backupFolders, not its grid row. With folders A, B, C and
    // B current, B is radiobutton1 in row 0, A radiobutton0 in row 1 and C radiobutton2 in row 2.
    // The clicks are connected by hand because setupUi() ran before these buttons existed.
    const auto addButton = [this](int index, const QString &text, int row) {
        auto *button = new QRadioButton(text, ui->scrollAreaWidgetContents);
        button->setObjectName(QStringLiteral("radiobutton%1").arg(index));
        connect(button, SIGNAL(clicked()), this, SLOT(on_radioItem_clicked()));
        connect(button, SIGNAL(clicked()), this, SLOT(On_UserAction()));
        ui->gridLayout->addWidget(button, row, 0, 1, 1);
        return button;
    };
    // Without a folder for the current drive, row 0 stays empty and no backup starts out checked.
    for (int i = 0; i < backupFolders.size(); ++i) {
        if (backupFolders.at(i) != currentDriveId)
            continue;
        addButton(i,
                  QStringLiteral("Backup date ") + backupDate(backupFolders.at(i)) +
                      QStringLiteral(" (current selected drive)"),
                  0)
            ->setChecked(true);
    }
    int row = 1;
    for (int i = 0; i < backupFolders.size(); ++i) {
        const QString &name = backupFolders.at(i);
        if (name == currentDriveId)
            continue;
        addButton(i, FormMirror::ownOrder(QStringLiteral("Backup date ") + backupDate(name) + QStringLiteral(" (ID ") + name +
                                           QLatin1Char(')')),
                  row++);
    }
    // Here row is one past the last backup, so the spacer takes the spare height and keeps the
    // buttons together at the top.
    ui->gridLayout->addItem(new QSpacerItem(15, 15, QSizePolicy::Minimum, QSizePolicy::Expanding), row, 0, 1, 1);
}

RestoreDialog::~RestoreDialog() = default;

QString RestoreDialog::backupDate(const QString &name) const
{
    return DriveBackup::backupDate(backupRoot + QLatin1Char('/') + name);
}

void RestoreDialog::accept()
{
    emit userAction();
    QDialog::accept();
}

void RestoreDialog::changeEvent(QEvent *event)
{
    ZORDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void RestoreDialog::on_btnCancel_clicked()
{
    close();
}

// Accepts even when no listed button is checked; selectedBackup is then left untouched.
// QDialog::accept() is called by name, so the override above and its userAction() are bypassed.
void RestoreDialog::on_btnRestore_clicked()
{
    for (int i = 0; i < backupFolders.size(); ++i) {
        const auto *button = findChild<QRadioButton *>(QStringLiteral("radiobutton%1").arg(i));
        if (button && button->isChecked()) {
            selectedBackup = backupFolders.at(i);
            break;
        }
    }
    QDialog::accept();
    close();
}

void RestoreDialog::on_radioItem_clicked()
{
    emit userAction();
    // A checked exclusive button only lets go with its exclusivity off.
    ui->radManualSelect->setAutoExclusive(false);
    ui->radManualSelect->setChecked(false);
    ui->radManualSelect->setAutoExclusive(true);
}

// Leaves no listed backup checked, so a following Restore finds none. setChecked() emits no
// clicked(), so on_radioItem_clicked() is not set off from here.
void RestoreDialog::on_radManualSelect_clicked()
{
    emit userAction();
    for (int i = 0; i < backupFolders.size(); ++i) {
        auto *button = findChild<QRadioButton *>(QStringLiteral("radiobutton%1").arg(i));
        if (!button)
            continue;
        button->setAutoExclusive(false);
        if (button->isChecked())
            button->setChecked(false);
        button->setAutoExclusive(true);
    }
}
