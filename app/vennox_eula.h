#pragma once

#include <QDialog>

class Ui_vennox_eula;

// The agreement page of the first run: Next accepts only while the box is
// ticked. The visible text shows the drive maker's agreement followed by the
// product's own terms.
class vennox_eula : public QDialog
{
    Q_OBJECT

public:
    explicit vennox_eula(QWidget *parent = nullptr);
    ~vennox_eula() override;

private slots:
    void on_checkBox_stateChanged(int state);
    void on_btnNext_clicked();

private:
    Ui_vennox_eula *ui;
};
