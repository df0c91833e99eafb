#pragma once

#include <QPushButton>
#include <QString>

// A keypad key that hides its caption while the mouse pointer is over it, so that an onlooker cannot read
// which key is pressed. The caption is back before a click is reported: the keypad reads it then.
class PushButton : public QPushButton
{
public:
    PushButton(const QString &text, QWidget *parent = nullptr);
    ~PushButton() override;

protected:
    bool event(QEvent *e) override;

private:
    QString caption;
};
