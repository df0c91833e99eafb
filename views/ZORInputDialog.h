#pragma once

#include <QInputDialog>

// A single-value question that reports the user's mouse and key input through userAction().
class ZORInputDialog : public QInputDialog
{
    Q_OBJECT

public:
    // The caller sets the initial value, ranges and echo mode afterwards.
    ZORInputDialog(QWidget *parent, const QString &title, const QString &label, QInputDialog::InputMode mode);
    ~ZORInputDialog() override;

signals:
    void userAction();

protected slots:
    void On_UserAction();

protected:
    bool event(QEvent *e) override;
};
