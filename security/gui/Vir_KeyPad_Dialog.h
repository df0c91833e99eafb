#pragma once

#include <QDialog>
#include <QString>

class QAbstractButton;
class QButtonGroup;
class QFrame;
class Ui_Vir_KeyPad_Dialog;

// A password clicked together on screen: digit, letter and symbol keys whose
// captions move to new random places after every click, so that the clicks
// tell an onlooker nothing. The collected text stays masked unless the user
// asks to see it. The "Security Level" slider is only remembered, in the
// drive's settings file ("MainWindow"/"Vkey").
class Vir_KeyPad_Dialog : public QDialog
{
    Q_OBJECT

public:
    // `folder` holds the drive's settings file; it is created when missing.
    Vir_KeyPad_Dialog(const QString &folder, QWidget *parent = nullptr);
    ~Vir_KeyPad_Dialog() override;

    // Makes the 78 keys and their groups.
    void init_Keypad();
    // New captions for every key; every digit, letter and symbol shows at
    // least once.
    void random_Keypad();
    QString getPassword();

signals:
    void userAction();

protected:
    bool event(QEvent *e) override;
    void changeEvent(QEvent *e) override;

public slots:
    // Remembers the level, whichever way the keypad closes.
    void done(int result) override;

private slots:
    void on_slide_SecureLevel_valueChanged(int value);
    void on_brnReset_clicked();
    void on_btnShift_clicked();
    void on_btnBackSpace_clicked();
    void on_checkBox_stateChanged(int state);
    void on_buttonClicked(QAbstractButton *button);

private:
    void translateButtons();
    QButtonGroup *makeKeys(QFrame *frame, int count, int columns);
    void readLevel();
    void saveLevel();

    QString settingsFile;
    QString folder;
    Ui_Vir_KeyPad_Dialog *ui;
    QButtonGroup *numGroup = nullptr;
    QButtonGroup *charGroup = nullptr;
    QButtonGroup *specialGroup = nullptr;
    bool shift = false;
    bool levelSaved = false;
};
