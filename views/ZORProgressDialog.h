#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QString>

#include <functional>

class Ui_ZORProgressDialog;

// The one progress window of file transfers into, out of and between vaults
// and folders. The transfer that uses it resets, shows, feeds and closes it;
// the dialog never starts or stops anything itself.
class ZORProgressDialog : public QDialog
{
    Q_OBJECT

public:
    // Milliseconds since the last reset().
    using Clock = std::function<qint64()>;

    // Hidden until a transfer shows it.
    explicit ZORProgressDialog(QWidget *parent);
    ~ZORProgressDialog() override;

    bool isCanceled() const { return canceledFlag; }

    void setTotalSize(unsigned long long size) { totalSize = size; }
    void setRemainSize(unsigned long long size) { remainSize = size; }
    void setCurItemSize(unsigned long long size) { curItemSize = size; }
    unsigned long long getRemainSize() const { return remainSize; }
    // With true, the task line also shows the current item's percentage.
    void setMainProgressVisible(bool visible) { mainProgressVisible = visible; }
    bool isMainProgressVisible() const { return mainProgressVisible; }

    // "<action> <name>", the name shortened in its middle when the line has no room for it.
    void setTaskInformation(const QString &action, const QString &name);
    void setMainMinimum(int value);
    void setMainMaximum(int value);
    void setMainValue(int value);
    // The percentage done of the current item; redraws the task line, the
    // overall bar and the estimate, and measures the rate now and then.
    void setItemValue(int percent);
    void drawSecondRemain();

    // The measured transfer rate, kept from one transfer to the next.
    unsigned long long getBytesPerSecond() const { return bytesPerSecond; }
    // Elapsed milliseconds after which the rate is measured again.
    unsigned long long getNextRateUpdate() const { return nextRateUpdate; }

    // For tests: replaces the elapsed-time clock; an empty one restores the
    // real clock.
    void setClock(Clock clock);

signals:
    void canceled();

public slots:
    // Sets the cancel flag and emits canceled(); the dialog stays as it is.
    void cancel();
    void reset();

protected:
    void changeEvent(QEvent *e) override;
    // Escape is Cancel. The window stays until the transfer ends: hidden, it
    // would hand the user the window back mid-transfer.
    void keyPressEvent(QKeyEvent *e) override;

private slots:
    void on_btnCancel_released();

private:
    qint64 elapsed() const;

    Ui_ZORProgressDialog *ui;
    bool canceledFlag = false;
    int secondRemain = 0;
    unsigned long long totalSize = 0;
    unsigned long long remainSize = 0;
    unsigned long long curItemSize = 0;
    unsigned long long bytesPerSecond = 1500000;
    QElapsedTimer startTime;
    unsigned long long nextRateUpdate = 20000;
    QString taskInformation;
    QString taskName;
    bool mainProgressVisible = false;
    Clock clock;
};
