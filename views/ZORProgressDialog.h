#pragma once

#include <QDialog>

// The one progress window of file transfers into, out of and between vaults
// and folders. The transfer that uses it resets, shows, feeds and closes it;
// the dialog never starts or stops anything itself.
class ZORProgressDialog : public QDialog
{
    Q_OBJECT

public:
    // Hidden until a transfer shows it.
    explicit ZORProgressDialog(QWidget *parent);
    ~ZORProgressDialog() override;

    bool isCanceled() const { return canceledFlag; }
    // The percentage done of the current item.
    void setItemValue(int percent);

signals:
    void canceled();

public slots:
    // Sets the cancel flag and emits canceled(); the dialog stays as it is.
    void cancel();

private:
    bool canceledFlag = false;
};
