#pragma once

#include <QDialog>

class Ui_vennox_howto;

// The tips page, shown at the first run and after logins; its box is the
// "do not show again" flag that the main window keeps.
class vennox_howto : public QDialog
{
    Q_OBJECT

public:
    explicit vennox_howto(QWidget *parent = nullptr);
    ~vennox_howto() override;

    void setDoNotShow(bool on);
    bool getDoNotShow();

private slots:
    void on_btnNext_clicked();

private:
    Ui_vennox_howto *ui;
};
