#pragma once

#include <QDialog>

#include <memory>

class Ui_ZorVaultProperty;
class ZORVault;

// A vault's cipher, file count and storage size, and its (disabled) list of
// synchronisation peers.
class ZorVaultProperty : public QDialog
{
    Q_OBJECT

public:
    explicit ZorVaultProperty(QWidget *parent = nullptr);
    ~ZorVaultProperty() override;

    // Appends the vault's values to the labels and lists its peers; once,
    // before exec(). The vault is not owned.
    void setVault(ZORVault *vault);

private slots:
    void on_btnClose_clicked();
    void on_btnadd_clicked();
    void on_btnRemove_clicked();

private:
    std::unique_ptr<Ui_ZorVaultProperty> ui;
    ZORVault *aVault = nullptr;
};
