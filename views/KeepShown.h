#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Keeps a window that shows work without a Cancel (a restore's progress, the
// backup's notice, the login's wait) on the screen for as long as it lives:
// Escape and a request to close the window are refused, so the window never
// hides work that runs on and never hands back what it blocks. Made after the
// window and gone before the program closes the window itself.
class KeepShown : public QObject
{
public:
    explicit KeepShown(QWidget *window);
    ~KeepShown() override;
    KeepShown(const KeepShown &) = delete;
    KeepShown &operator=(const KeepShown &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
};
