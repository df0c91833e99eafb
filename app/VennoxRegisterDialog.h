#pragma once

#include <QDialog>

class Ui_VennoxRegisterDialog;

// The welcome page of the first run; Next accepts it.
class VennoxRegisterDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VennoxRegisterDialog(QWidget *parent = nullptr);
    ~VennoxRegisterDialog() override;

private slots:
    void on_btnNext_clicked();

private:
    Ui_VennoxRegisterDialog *ui;
};
