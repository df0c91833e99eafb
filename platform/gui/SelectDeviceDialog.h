#pragma once

#include <QDialog>
#include <QStringList>

class Ui_SelectDeviceDialog;

// Lets the user pick the drive to work on when several are attached. The
// caller sets the title, fills the list and reads the choice once accepted.
class SelectDeviceDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SelectDeviceDialog(QWidget *parent = nullptr);
    ~SelectDeviceDialog() override;

    // Replaces the entries by `devices`, in their order, and selects the first.
    void populateDeviceList(const QStringList &devices);
    // The entry shown; empty when the list is.
    QString getSelectedDevice() const;

protected:
    void changeEvent(QEvent *e) override;

private:
    Ui_SelectDeviceDialog *ui;
};
