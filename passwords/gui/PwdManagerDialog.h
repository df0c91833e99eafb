#pragma once

#include <QDialog>

// The password manager window. The main window keeps the open one and closes
// it before it closes itself.
class PwdManagerDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PwdManagerDialog(QWidget *parent = nullptr);
    ~PwdManagerDialog() override;
};
