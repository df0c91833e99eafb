#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

class Ui_SelectVaultDialog;

// Lets the user pick one of several vault index files of a folder.
class SelectVaultDialog : public QDialog
{
    Q_OBJECT

public:
    // The names are offered in the given order, the first one current.
    explicit SelectVaultDialog(const QStringList &fileNames, QWidget *parent = nullptr);
    ~SelectVaultDialog() override;

    // The file name shown in the combo box.
    QString getSelectedVault() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui_SelectVaultDialog> ui;
};
