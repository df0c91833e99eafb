#pragma once

#include <QMessageBox>

class QFontMetrics;

// A message box that reports the user's mouse and key input through userAction().
// A path or name in its text too wide for a box is shown shortened in its middle.
class ZORMessageBox : public QMessageBox
{
    Q_OBJECT

public:
    explicit ZORMessageBox(QWidget *parent = nullptr);
    ZORMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                  QMessageBox::StandardButtons buttons = QMessageBox::NoButton, QWidget *parent = nullptr,
                  Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    ~ZORMessageBox() override;

    // Each word of `text` wider than `width` shortened in its middle; rich text as it is.
    static QString elideLongWords(const QString &text, const QFontMetrics &metrics, int width);

signals:
    void userAction();

protected slots:
    void On_UserAction();

protected:
    bool event(QEvent *e) override;
};
