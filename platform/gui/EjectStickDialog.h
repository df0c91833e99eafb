#pragma once

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLabel;

// Offers the attached flash drives for ejecting. Nothing fills or reads its
// list yet: the drive layer has no eject.
class EjectStickDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EjectStickDialog(QWidget *parent = nullptr);
    ~EjectStickDialog() override;

private:
    void retranslateUi();

    QDialogButtonBox *buttonBox = nullptr;
    QLabel *lblImage = nullptr;
    QComboBox *cboFlashDrives = nullptr;
    QLabel *label = nullptr;
};
