#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QFileSystemModel;
class Ui_SelectFolderDialog;

// Picks one folder of the computer from a folder tree.
class SelectFolderDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SelectFolderDialog(QWidget *parent = nullptr);
    ~SelectFolderDialog() override;

    // The folder accepted; empty until then and after a cancel.
    QString getSelectedDir() const { return selectedDir; }

public slots:
    void accept() override;
    void reject() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyProductName();

    std::unique_ptr<Ui_SelectFolderDialog> ui;
    std::unique_ptr<QFileSystemModel> model;
    QString selectedDir;
};
