#pragma once

#include "ZORDialog.h"

#include <QString>

class Ui_ConfirmFileDeleteDialog;

// Asks whether the sources of a move may be deleted, with a box to stop
// asking. The wish is stored as "DoNotAsk" in the drive's settings; the
// caller encrypts the settings back.
class ConfirmFileDeleteDialog : public ZORDialog
{
    Q_OBJECT

public:
    explicit ConfirmFileDeleteDialog(QWidget *parent = nullptr);
    ~ConfirmFileDeleteDialog() override;

    bool getDoNotCheck() const;
    // Sets "DoNotAsk" in the group "Settings" of the settings work copy in
    // the drive's system folder `folder`. Throws ZORException when the work
    // copy cannot be written.
    void saveSetting(const QString &folder);

private slots:
    void on_btnYes_clicked();
    void on_btnNo_clicked();

private:
    Ui_ConfirmFileDeleteDialog *ui;
};
