#pragma once

#include "ZORDialog.h"

#include <QStringList>

#include <memory>

class Ui_RestoreDialog;

// Lists the backups under a backup root, one per subfolder, the working
// drive's first and checked, or lets the user ask for a folder instead.
class RestoreDialog : public ZORDialog
{
    Q_OBJECT

public:
    RestoreDialog(const QString &backupRoot, const QString &currentDriveId, QWidget *parent = nullptr);
    ~RestoreDialog() override;

    // The subfolder chosen with Restore; empty for a manual choice or none.
    QString selectedBackup;

public slots:
    void accept() override;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnCancel_clicked();
    void on_btnRestore_clicked();
    void on_radioItem_clicked();
    void on_radManualSelect_clicked();

private:
    // "BackupDate" of the subfolder's "backup.zor"; empty when there is none.
    QString backupDate(const QString &name) const;

    QString backupRoot;
    QString currentDriveId;
    QStringList backupFolders;
    std::unique_ptr<Ui_RestoreDialog> ui;
};
