#pragma once

#include <QMessageBox>

// A message box that reports the user's mouse and key input through userAction().
class ZORMessageBox : public QMessageBox
{
    Q_OBJECT

public:
    explicit ZORMessageBox(QWidget *parent = nullptr);
    ZORMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                  QMessageBox::StandardButtons buttons = QMessageBox::NoButton, QWidget *parent = nullptr,
                  Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    ~ZORMessageBox() override;

signals:
    void userAction();

protected slots:
    void On_UserAction();

protected:
    bool event(QEvent *e) override;
};
