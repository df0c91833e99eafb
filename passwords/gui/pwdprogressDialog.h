#pragma once

#include <QDialog>

class Ui_pwdprogressDialog;

// The progress window of the password manager's imports and exports. The run
// drives it on the GUI thread, processes events after each step and reads
// cancelRequested, which a click on Cancel (or Ctrl+W) sets until reset().
class pwdprogressDialog : public QDialog
{
    Q_OBJECT

public:
    explicit pwdprogressDialog(QWidget *parent = nullptr);
    ~pwdprogressDialog() override;

    void setTaskInformation(const QString &text);
    void setMainMinimum(int minimum);
    void setMainMaximum(int maximum);
    // The bar and the percentage label; no events are processed here.
    void setMainValue(int value);

    bool cancelRequested = false;

signals:
    void canceled();

public slots:
    void cancel();
    // Flag cleared, task line emptied, bar at 0; the percentage stays.
    void reset();

protected:
    void changeEvent(QEvent *event) override;
    // Escape is Cancel. The window stays until the run ends: hidden, it would
    // hand the user the manager back in the middle of the run.
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void on_btnCancel_released();

private:
    void retranslate();

    Ui_pwdprogressDialog *ui;
};
