#pragma once

#include <QDialog>

// Base of the application's own form dialogs: reports the user's mouse and key input through userAction(),
// which the owner joins to the idle lock's restart.
class ZORDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ZORDialog(QWidget *parent = nullptr);
    ~ZORDialog() override;

signals:
    void userAction();

protected slots:
    // For owners and derived dialogs: input that a child widget handles itself never reaches event().
    void On_UserAction();

protected:
    bool event(QEvent *e) override;
};
