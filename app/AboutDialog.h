#pragma once

#include <QDialog>

class Ui_AboutDialog;

// The product's picture, name and version, release date and a link to the
// drive maker's site, above one OK button. Ctrl+W closes it too.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    Ui_AboutDialog *ui;
};
